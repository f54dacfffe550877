#!/usr/bin/env bash
# A product folder with a wrong-sized or missing program file stops the build with a
# message naming that file, at configure time (check_product_dir.cmake) and at build time
# (write_constants); a folder with the exact lengths passes. Names and lengths come from
# the carried list.
#   test_product_dir.sh <check_product_dir.cmake> <write_constants> <carried_files.txt> <config.ini>
set -u
check_script="$1" writer="$2" list="$3" config="$4"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0

names=() lengths=()
while read -r name length origin; do
  [ "$origin" = product ] || continue
  names+=("$name")
  lengths+=("$length")
done <"$list"
[ ${#names[@]} -ge 3 ] || { echo "FAIL $list names fewer than three program files"; exit 1; }

make_product() {  # folder; sparse files of the exact lengths
  local i
  mkdir -p "$1"
  for i in "${!names[@]}"; do
    truncate -s "${lengths[$i]}" "$1/${names[$i]}"
  done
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
check_dir() { cmake -DPRODUCT_DIR="$1" -DKV_CARRIED_LIST="$list" -P "$check_script"; }
writer_on() {  # folder: the program files from it, config.ini from the source
  local files=() n
  for n in "${names[@]}"; do files+=("$1/$n"); done
  "$writer" "$dir/h.h" "$dir/seg.bin" "${files[@]}" "$config"
}

make_product "$dir/good"
expect "exact lengths pass" ok "" check_dir "$dir/good"

# One byte short, one byte long, and missing: each on a different file of the list.
short="${names[1]}" long="${names[-1]}" missing="${names[2]}"
make_product "$dir/short"
truncate -s "$((lengths[1] - 1))" "$dir/short/$short"
expect "a short $short is named" fail "$short is $((lengths[1] - 1)) bytes" check_dir "$dir/short"

make_product "$dir/long"
truncate -s "$((lengths[-1] + 1))" "$dir/long/$long"
expect "a long $long is named" fail "$long is $((lengths[-1] + 1)) bytes" check_dir "$dir/long"

make_product "$dir/missing"
rm "$dir/missing/$missing"
expect "a missing $missing is named" fail "$missing is missing" check_dir "$dir/missing"

expect "write_constants names a wrong-sized file" fail "$short" writer_on "$dir/short"
expect "write_constants takes exact lengths" ok "" writer_on "$dir/good"

exit $fail
