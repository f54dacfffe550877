#!/usr/bin/env bash
# setup.exe variants with one damaged word in the program header or in its support-library
# table. Each ends either in the setup window (the damage leaves every address inside the
# image, and the program runs) or in the run-time error box "载入窗口模板数据段出错!" with
# exit code -1; never in a page fault. A template length of 0 means no template: no window
# 0x52010001 then, so the box says "载入启动窗口失败".
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
e2e_init bad_header
source_exe="$E2E_SETUP_EXE"

BAD_HEADER="载入窗口模板数据段出错!"
NO_WINDOW="载入启动窗口失败"
high=0x80000000

# name | word | xor or set | value | outcome: "window" or the box's text
cases=(
  "magic|1|xor|1|$BAD_HEADER"
  "code base outside|2|xor|$high|$BAD_HEADER"
  "code base in data|2|set|@header|$BAD_HEADER"
  "template outside|3|xor|$high|$BAD_HEADER"
  "template shifted|3|xor|0x10|$BAD_HEADER"
  "template length huge|4|xor|$high|$BAD_HEADER"
  "template length 0|4|set|0|$NO_WINDOW"
  "constants outside|5|xor|$high|$BAD_HEADER"
  "constants length huge|6|xor|0x40000000|$BAD_HEADER"
  "constants length 0|6|set|0|window"
  "library table outside|7|xor|$high|$BAD_HEADER"
  "library table misaligned|7|xor|2|$BAD_HEADER"
  "library count huge|8|set|0x10000000|$BAD_HEADER"
  "library count 0|8|set|0|window"
  "library name outside|lib1.name|xor|$high|$BAD_HEADER"
  "notify slot outside|lib2.slot|xor|$high|$BAD_HEADER"
  "notify slot read-only|lib3.slot|set|@header|$BAD_HEADER"
  "notify slot in code|lib1.slot|set|@code|$BAD_HEADER"
)

# What setup.exe shows first: "box", "window", or "exit <code>" when it ends by itself.
first_sight() {
  local end=$((SECONDS + 40)) seen
  while [ $SECONDS -lt $end ]; do
    [ -f "$E2E_DIR/setup.rc" ] && { echo "exit $(cat "$E2E_DIR/setup.rc")"; return; }
    seen="$(e2e_windows | tr -d '\r' | awk -F'\t' '$1 == "W" && tolower($4) == "setup.exe" && $10 == 1 {
      print ($5 == "#32770" ? "box" : "window"); exit }')"
    [ -n "$seen" ] && { echo "$seen"; return; }
    sleep 0.2
  done
  echo "nothing"
}

failed=0
printf '%-26s %-8s %s\n' case result seen
for c in "${cases[@]}"; do
  IFS='|' read -r name where op value want <<<"$c"
  E2E_SETUP_EXE="$E2E_DIR/variant.exe"
  python3 "$here/patch_setup.py" "$source_exe" "$E2E_SETUP_EXE" word "$where" "$op" "$value" \
    >/dev/null || e2e_fail "$name: cannot patch setup.exe"
  rm -f "$E2E_DIR/setup.rc"
  e2e_start_setup
  seen="$(first_sight)"
  why=""
  case "$seen" in
    box)
      texts="$(e2e_dialog_texts | tr -d '\r')"
      grep -qx $'title\t错误' <<<"$texts" || why="caption is not 错误"
      grep -qF "运行时出错! | |错误信息：" <<<"$texts" || why="${why:+$why; }no run-time error head"
      text="$(sed -n 's/^text\t.*错误信息：//p' <<<"$texts" | head -n1)"
      seen="box $text"
      e2e_click_button "确定" || e2e_click_button "OK" || why="${why:+$why; }no OK button"
      rc="$(e2e_wait_exit 20)" || rc="running"
      [ "$rc" = 255 ] || why="${why:+$why; }exit code $rc after the box, want -1 (255)"
      [ "$want" = window ] || [ "$text" = "$want" ] || why="${why:+$why; }box '$text', want '$want'"
      [ "$want" != window ] || why="${why:+$why; }a box, want the window"
      ;;
    window)
      hwnd="$(e2e_wait_window setup.exe 5 | cut -f2)"
      e2e_close_window "$hwnd"
      rc="$(e2e_wait_exit 20)" || rc="running"
      [ "$rc" = 0 ] || why="exit code $rc after closing the window"
      [ "$want" = window ] || why="${why:+$why; }the window, want the box '$want'"
      ;;
    *)
      why="$seen (5 is a page fault)"
      ;;
  esac
  if [ -n "$why" ]; then
    printf '%-26s %-8s %s: %s\n' "$name" FAIL "$seen" "$why"
    failed=$((failed + 1))
    wineserver -k 2>/dev/null
    e2e_wait_exit 10 >/dev/null
  else
    printf '%-26s %-8s %s\n' "$name" ok "$seen"
  fi
done
[ $failed = 0 ] || e2e_fail "$failed damaged header(s) not ending in the window or the box with -1"
