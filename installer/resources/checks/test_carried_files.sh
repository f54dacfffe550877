#!/usr/bin/env bash
# The carried files as the build embeds them: the four program files are PE32 i386
# Windows GUI images of their exact lengths (the stand-ins too), config.ini is the
# 43-byte configuration template.
#   test_carried_files.sh <Brindle32.dll> <VoVIP.dll> <Glint_install.exe> <Kelvora.exe> <config.ini>
set -u
fail=0
check() {  # path length file-pattern
  local path="$1" length="$2" pattern="$3" size desc
  size=$(stat -c %s "$path" 2>/dev/null || echo missing)
  if [ "$size" != "$length" ]; then
    echo "FAIL $path: $size bytes, want $length"; fail=1
  fi
  desc=$(file -b "$path")
  if ! grep -Eq "$pattern" <<<"$desc"; then
    echo "FAIL $path: file says '$desc', want /$pattern/"; fail=1
  else
    echo "ok   $(basename "$path"): $size bytes, $desc"
  fi
}
check "$1" 25532416 '^PE32 executable \(DLL\) \(GUI\) Intel 80386'
check "$2" 305152 '^PE32 executable \(DLL\) \(GUI\) Intel 80386'
check "$3" 1201768 '^PE32 executable \(GUI\) Intel 80386'
check "$4" 1999872 '^PE32 executable \(GUI\) Intel 80386'
if [ "$(head -c 2 "$4")" != "MZ" ]; then
  echo "FAIL $4 does not start with MZ"; fail=1
fi
want=$(printf '[VoUST]\r\nRe=\r\nAUTOSL=\r\nRember=\r\nAUTOL=Nlo\r\n' | od -An -tx1)
if [ "$(od -An -tx1 "$5")" != "$want" ]; then
  echo "FAIL $5 differs from the configuration template"; fail=1
else
  echo "ok   config.ini: 43 bytes, CR LF"
fi
exit $fail
