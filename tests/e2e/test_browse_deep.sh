#!/usr/bin/env bash
# A deep Chinese folder tree chosen in the real folder browser. A folder whose code page
# 936 path fits in 259 bytes gives that path + "\VoVIP"; one whose path passes 259 bytes
# is no result: the field keeps its text (cut at a byte, its last double-byte character
# would lose its trail byte and join the backslash of "\VoVIP" into another character).
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init browse_deep
ie_check_carried

# C:\0<20 chars>\<20 chars> x5\尾abc目 is 257 bytes in code page 936; its child 深层目录
# makes 266, with a lead byte at offset 258.
deep20="深层目录深层目录深层目录深层目录深层目录"
FIT='C:\0'"$deep20"
for _ in 1 2 3 4 5; do FIT="$FIT\\$deep20"; done
FIT="$FIT\\尾abc目"
LONG="$FIT\\深层目录"
[ "$(printf '%s' "$FIT" | iconv -f UTF-8 -t GBK | wc -c)" = 257 ] || e2e_fail "fitting path is not 257 bytes"
[ "$(printf '%s' "$LONG" | iconv -f UTF-8 -t GBK | wc -c)" = 266 ] || e2e_fail "long path is not 266 bytes"
mkdir -p "$(ie_host "$LONG")"

# From C: down the tree, one level per Right (open) and Down (first child).
keys_to() {
  local i keys=("${IE_TREE_DRIVE_C[@]}")
  for i in $(seq "$1"); do keys+=(Right Down); done
  printf '%s\n' "${keys[@]}"
}

case_fits() {
  ie_start
  ie_click custom
  ie_browser_open || return 1
  mapfile -t keys < <(keys_to 7)
  ie_browser_pick "${keys[@]}" || return 1
  ie_expect "text after a 257-byte folder" "$(ie_dir_text)" "$FIT\\VoVIP"
}

case_too_long() {
  ie_start
  ie_click custom
  ie_browser_open || return 1
  mapfile -t keys < <(keys_to 8)
  ie_browser_pick "${keys[@]}" || return 1
  ie_expect "text after a 266-byte folder" "$(ie_dir_text)" 'C:\VoVIP'
}

ie_case fits case_fits
ie_case too_long case_too_long
ie_report
