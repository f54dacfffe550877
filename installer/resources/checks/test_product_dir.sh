#!/usr/bin/env bash
# A product folder with a wrong-sized or missing program file stops the build with a
# message naming that file, at configure time (check_product_dir.cmake) and at build time
# (write_constants); a folder with the exact lengths passes.
#   test_product_dir.sh <check_product_dir.cmake> <write_constants> <config.ini>
set -u
check_script="$1" writer="$2" config="$3"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0

make_product() {  # folder; sparse files of the exact lengths
  mkdir -p "$1"
  truncate -s 25532416 "$1/Brindle32.dll"
  truncate -s 305152 "$1/VoVIP.dll"
  truncate -s 1201768 "$1/Glint_install.exe"
  truncate -s 1999872 "$1/Kelvora.exe"
}
expect() {  # label want-status want-text command...
  local label="$1" want="$2" text="$3" out status
  shift 3
  out="$("$@" 2>&1)"; status=$?
  if { [ "$want" = ok ] && [ $status -ne 0 ]; } || { [ "$want" = fail ] && [ $status -eq 0 ]; } ||
     { [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; }; then
    echo "FAIL $label (status $status): $out"; fail=1
  else
    echo "ok   $label"
  fi
}

make_product "$dir/good"
expect "exact lengths pass" ok "" cmake -DPRODUCT_DIR="$dir/good" -P "$check_script"

make_product "$dir/short"
truncate -s 305151 "$dir/short/VoVIP.dll"
expect "a short VoVIP.dll is named" fail "VoVIP.dll is 305151 bytes" \
  cmake -DPRODUCT_DIR="$dir/short" -P "$check_script"

make_product "$dir/long"
truncate -s 1999873 "$dir/long/Kelvora.exe"
expect "a long Kelvora.exe is named" fail "Kelvora.exe is 1999873 bytes" \
  cmake -DPRODUCT_DIR="$dir/long" -P "$check_script"

make_product "$dir/missing"
rm "$dir/missing/Glint_install.exe"
expect "a missing Glint_install.exe is named" fail "Glint_install.exe is missing" \
  cmake -DPRODUCT_DIR="$dir/missing" -P "$check_script"

p="$dir/short"
expect "write_constants names a wrong-sized file" fail "VoVIP.dll" \
  "$writer" "$dir/h.h" "$dir/seg.bin" "$p/Brindle32.dll" "$p/VoVIP.dll" "$p/Glint_install.exe" \
  "$p/Kelvora.exe" "$config"
p="$dir/good"
expect "write_constants takes exact lengths" ok "" \
  "$writer" "$dir/h.h" "$dir/seg.bin" "$p/Brindle32.dll" "$p/VoVIP.dll" "$p/Glint_install.exe" \
  "$p/Kelvora.exe" "$config"

exit $fail
