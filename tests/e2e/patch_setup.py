#!/usr/bin/env python3
"""Writes a variant of setup.exe with its window template changed.

The program header (magic "KVPH") gives the template's address; the PE section table
maps that address to a file offset.

  patch_setup.py <in.exe> <out.exe> damage      top-level key block length past the data
  patch_setup.py <in.exe> <out.exe> no-window   the stored window gets another identifier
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


def find_template(data):
    image_base, secs = sections(data)
    pos = data.find(b"KVPH")
    while pos >= 0:
        if pos + 32 <= len(data):
            words = struct.unpack_from("<8I", data, pos)
            start, length = words[2], words[3]
            off = file_offset(image_base, secs, start)
            if off is not None and 0 < length <= len(data) - off:
                return off, length
        pos = data.find(b"KVPH", pos + 1)
    raise SystemExit("no program header with a template found")


def main():
    src, dst, mode = sys.argv[1:4]
    data = bytearray(open(src, "rb").read())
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
    open(dst, "wb").write(data)
    print("template at file offset %d, %d bytes; %s" % (off, length, mode))


if __name__ == "__main__":
    main()
