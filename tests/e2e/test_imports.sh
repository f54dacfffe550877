#!/usr/bin/env bash
# setup.exe as a file: a PE32 i386 Windows GUI executable that imports only Windows' own
# DLLs (so it runs when copied to any Windows) and is aligned for Wine to map its sections.
# Its static imports are only DLLs that the system always maps from its own folder (its
# KnownDLLs) and that pull in no other DLL by a search before the program's first act:
# gdiplus, comctl32 and the like would be searched for beside setup.exe, and shell32
# brings shlwapi and shcore. Those are delay-loaded or loaded by full system path.
set -u
exe="$KV_BUILD/installer/setup.exe"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$exe" ] || fail "no $exe"

desc="$(file -b "$exe")"
grep -q '^PE32 executable (GUI) Intel 80386' <<<"$desc" || fail "file says: $desc"

headers="$(i686-w64-mingw32-objdump -p "$exe")"
grep -Eq '^FileAlignment[[:space:]]+0*1000$' <<<"$headers" || fail "file alignment is not 4096"

system_dlls='^(kernel32|user32|gdi32|ole32|oleaut32|advapi32|msvcrt)\.dll$'
imports="$(awk '/DLL Name:/ { print tolower($3) }' <<<"$headers")"
[ -n "$imports" ] || fail "no imports found"
foreign="$(grep -Ev "$system_dlls" <<<"$imports")"
[ -z "$foreign" ] || fail "imports DLLs that may be taken from beside setup.exe: $(tr '\n' ' ' <<<"$foreign")"
echo "setup.exe imports: $(tr '\n' ' ' <<<"$imports")"

# Shipped stripped: no DWARF in the image, which names its separate debug file; that file,
# beside it, holds the debug information and matches the checksum the image records.
sections="$(i686-w64-mingw32-objdump -h "$exe" | awk '$2 ~ /^\./ { print $2 }')"
debug_sections="$(grep '^\.debug_' <<<"$sections" | tr '\n' ' ')"
[ -z "$debug_sections" ] || fail "setup.exe carries debug sections: $debug_sections"
grep -qx '\.gnu_debuglink' <<<"$sections" || fail "setup.exe has no .gnu_debuglink"
i686-w64-mingw32-objdump -s -j .gnu_debuglink "$exe" | python3 -c '
import os, re, struct, sys, zlib
exe = sys.argv[1]
# objdump -s lines: address and up to four hex words, two spaces, the text column.
dump = b"".join(bytes.fromhex("".join(re.split(r"\s{2,}", line.strip())[0].split()[1:]))
                for line in sys.stdin if re.match(r" [0-9a-f]+ [0-9a-f]", line))
name = dump.split(b"\0", 1)[0].decode()
crc = struct.unpack_from("<I", dump, (len(name) + 1 + 3) // 4 * 4)[0]
path = os.path.join(os.path.dirname(exe), name)
data = open(path, "rb").read() if os.path.isfile(path) else b""
print(f"debug link: {name}, crc {crc:08x}, file crc {zlib.crc32(data):08x}")
sys.exit(0 if name == "setup.exe.debug" and zlib.crc32(data) == crc else 1)
' "$exe" || fail "the debug link does not match the debug file beside setup.exe"
i686-w64-mingw32-objdump -h "$exe.debug" | grep -q ' \.debug_info ' ||
  fail "setup.exe.debug holds no .debug_info"
echo "setup.exe: stripped, debug information in setup.exe.debug"
