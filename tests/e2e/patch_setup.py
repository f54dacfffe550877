#!/usr/bin/env python3
"""Writes a variant of setup.exe with its window template, program header or constants
segment changed.

The program header (magic "KVPH") gives the segments' addresses; the PE section table
maps an address to a file offset.

  patch_setup.py <in.exe> <out.exe> damage      top-level key block length past the data
  patch_setup.py <in.exe> <out.exe> no-window   the stored window gets another identifier
  patch_setup.py <in.exe> <out.exe> word <where> xor|set <value>
      changes one word: <where> is 1..8 for a word of the program header, or lib<k>.name /
      lib<k>.slot (k 1..3) for a word of the support-library table. <value> is a number
      (0x... allowed) or @header, the header's own address (read-only data), or @code, the
      code base.
  patch_setup.py <in.exe> <out.exe> block-length <path text> <value>
      sets the length word of the carried file that follows the text constant <path text>
      (for example \\VoConfig\\config.ini) in the constants segment.
"""
import struct
import sys


def sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise SystemExit("not a PE file")
    count = struct.unpack_from("<H", data, pe + 6)[0]
    opt_size = struct.unpack_from("<H", data, pe + 20)[0]
    opt = pe + 24
    if struct.unpack_from("<H", data, opt)[0] != 0x10B:
        raise SystemExit("not PE32")
    image_base = struct.unpack_from("<I", data, opt + 28)[0]
    table = opt + opt_size
    out = []
    for i in range(count):
        s = table + 40 * i
        vsize, vaddr, raw_size, raw_ptr = struct.unpack_from("<IIII", data, s + 8)
        out.append((vaddr, max(vsize, raw_size), raw_ptr, raw_size))
    return image_base, out


def file_offset(image_base, secs, va):
    rva = va - image_base
    for vaddr, size, raw_ptr, raw_size in secs:
        if vaddr <= rva < vaddr + min(size, raw_size):
            return raw_ptr + (rva - vaddr)
    return None


def find_header(data):
    """File offset of the program header whose template lies in the file, and its words."""
    image_base, secs = sections(data)
    pos = data.find(b"KVPH")
    while pos >= 0:
        if pos + 32 <= len(data):
            words = struct.unpack_from("<8I", data, pos)
            start, length = words[2], words[3]
            off = file_offset(image_base, secs, start)
            if off is not None and 0 < length <= len(data) - off:
                return pos, words
        pos = data.find(b"KVPH", pos + 1)
    raise SystemExit("no program header with a template found")


def find_template(data):
    image_base, secs = sections(data)
    _, words = find_header(data)
    return file_offset(image_base, secs, words[2]), words[3]


def header_address(data, pos):
    image_base, secs = sections(data)
    for vaddr, size, raw_ptr, raw_size in secs:
        if raw_ptr <= pos < raw_ptr + raw_size:
            return image_base + vaddr + (pos - raw_ptr)
    raise SystemExit("header outside every section")


def patch_word(data, where, op, value):
    image_base, secs = sections(data)
    pos, words = find_header(data)
    if value == "@header":
        number = header_address(data, pos)
    elif value == "@code":
        number = words[1]
    else:
        number = int(value, 0) & 0xFFFFFFFF
    if where.startswith("lib"):
        entry, field = where[3:].split(".")
        table = file_offset(image_base, secs, words[6])
        if table is None:
            raise SystemExit("support-library table outside the file")
        at = table + 8 * (int(entry) - 1) + (0 if field == "name" else 4)
    else:
        at = pos + 4 * (int(where) - 1)
    old = struct.unpack_from("<I", data, at)[0]
    new = old ^ number if op == "xor" else number
    struct.pack_into("<I", data, at, new)
    return "word %s: 0x%08x -> 0x%08x" % (where, old, new)


def patch_block_length(data, path_text, value):
    image_base, secs = sections(data)
    _, words = find_header(data)
    start = file_offset(image_base, secs, words[4])
    end = start + words[5]
    key = path_text.encode("ascii") + b"\0"
    at = data.find(key, start, end)
    if at < 0:
        raise SystemExit("no constant %r in the constants segment" % path_text)
    length_at = at + len(key) + 4
    old = struct.unpack_from("<i", data, length_at)[0]
    struct.pack_into("<i", data, length_at, int(value, 0))
    return "block after %s: length %d -> %s" % (path_text, old, value)


def main():
    src, dst, mode = sys.argv[1:4]
    data = bytearray(open(src, "rb").read())
    if mode == "word":
        what = patch_word(data, *sys.argv[4:7])
    elif mode == "block-length":
        what = patch_block_length(data, *sys.argv[4:6])
    else:
        off, length = find_template(data)
        key_len = struct.unpack_from("<i", data, off)[0]
        if mode == "damage":
            struct.pack_into("<i", data, off, 0x7FFFFFF0)
        elif mode == "no-window":
            if key_len < 8:
                raise SystemExit("template holds no window")
            window = struct.unpack_from("<I", data, off + 4)[0]
            struct.pack_into("<I", data, off + 4, window ^ 0x00000100)
        else:
            raise SystemExit("unknown mode " + mode)
        what = "template at file offset %d, %d bytes; %s" % (off, length, mode)
    open(dst, "wb").write(data)
    print(what)


if __name__ == "__main__":
    main()
