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
