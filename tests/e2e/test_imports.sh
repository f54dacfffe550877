#!/usr/bin/env bash
# setup.exe as a file: a PE32 i386 Windows GUI executable that imports only Windows' own
# DLLs (so it runs when copied to any Windows) and is aligned for Wine to map its sections.
set -u
exe="$KV_BUILD/installer/setup.exe"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$exe" ] || fail "no $exe"

desc="$(file -b "$exe")"
grep -q '^PE32 executable (GUI) Intel 80386' <<<"$desc" || fail "file says: $desc"

headers="$(i686-w64-mingw32-objdump -p "$exe")"
grep -Eq '^FileAlignment[[:space:]]+0*1000$' <<<"$headers" || fail "file alignment is not 4096"

system_dlls='^(kernel32|user32|gdi32|gdiplus|comctl32|comdlg32|shell32|shlwapi|ole32|oleaut32|advapi32|msvcrt|version|winmm|imm32|uxtheme|ws2_32)\.dll$'
imports="$(awk '/DLL Name:/ { print tolower($3) }' <<<"$headers")"
[ -n "$imports" ] || fail "no imports found"
foreign="$(grep -Ev "$system_dlls" <<<"$imports")"
[ -z "$foreign" ] || fail "imports DLLs that Windows does not ship: $foreign"
echo "setup.exe imports: $(tr '\n' ' ' <<<"$imports")"
