#!/usr/bin/env bash
# The carried files as the build embeds them, against the carried list: each file has its
# listed length, the program files (origin "product") are PE32 i386 Windows GUI images (the
# stand-ins too; DLLs where the name says so), and config.ini is the configuration
# template, byte for byte.
#   test_carried_files.sh <carried_files.txt> <file>...   (the files in the list's order)
set -u
list="$1"
shift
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
count=0
while read -r name length origin; do
  path="${1:-}"
  count=$((count + 1))
  [ $# -gt 0 ] && shift
  if [ "$(basename "$path")" != "$name" ]; then
    echo "FAIL file $count of the list is $name, given '$path'"; fail=1
    continue
  fi
  if [ "$origin" = source ]; then
    check "$path" "$length" 'text'
    want=$(printf '[VoUST]\r\nRe=\r\nAUTOSL=\r\nRember=\r\nAUTOL=Nlo\r\n' | od -An -tx1)
    if [ "$(od -An -tx1 "$path")" != "$want" ]; then
      echo "FAIL $path differs from the configuration template"; fail=1
    fi
  elif [[ "$name" == *.dll ]]; then
    check "$path" "$length" '^PE32 executable \(DLL\) \(GUI\) Intel 80386'
  else
    check "$path" "$length" '^PE32 executable \(GUI\) Intel 80386'
    if [ "$(head -c 2 "$path")" != "MZ" ]; then
      echo "FAIL $path does not start with MZ"; fail=1
    fi
  fi
done <"$list"
[ $# -eq 0 ] || { echo "FAIL files beyond the list: $*"; fail=1; }
exit $fail
