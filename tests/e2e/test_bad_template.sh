#!/usr/bin/env bash
# setup.exe variants with a changed window template: a damaged one shows the run-time
# error "载入窗口模板数据段出错!", one without the window 0x52010001 shows "载入启动窗口失败";
# neither shows a window or runs the exit routine, and both end with exit code -1.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
e2e_init bad_template

run_variant() {  # run_variant <mode> <expected text>
  local mode="$1" text="$2" texts rc windows
  KV_SETUP_EXE="$E2E_DIR/$mode.exe"
  # The traced build of setup.exe, so the test sees whether the exit routine ran.
  python3 "$here/patch_setup.py" "$KV_BUILD/installer/setup_traced.exe" "$KV_SETUP_EXE" "$mode" ||
    e2e_fail "cannot patch setup.exe ($mode)"
  E2E_SETUP_EXE="$KV_SETUP_EXE"
  rm -f "$E2E_DIR/setup.rc" "$E2E_DIR/trace.txt"
  export KV_CALL_TRACE="Z:$(tr / '\\' <<<"$E2E_DIR/trace.txt")"
  e2e_start_setup
  e2e_wait_text "$text" 40 >/dev/null || e2e_fail "$mode: no box with $text"
  texts="$(e2e_dialog_texts | tr -d '\r')"
  grep -qx $'title\t错误' <<<"$texts" || e2e_fail "$mode: caption is not 错误: $texts"
  grep -qF '运行时出错!' <<<"$texts" || e2e_fail "$mode: no 运行时出错! in the box"
  # The head, a blank line, then the text (the probe shows each line break as " |").
  grep -qF "运行时出错! | |错误信息：$text" <<<"$texts" || e2e_fail "$mode: not head, blank line, 错误信息：$text"
  windows="$(e2e_windows | awk -F'\t' '$1 == "W" && tolower($4) == "setup.exe" && $10 == 1 && $5 != "#32770"')"
  [ -z "$windows" ] || e2e_fail "$mode: a window is shown: $windows"
  e2e_click_button "确定" || e2e_click_button "OK" || e2e_fail "$mode: no OK button"
  rc="$(e2e_wait_exit 20)" || e2e_fail "$mode: setup.exe still runs after the box"
  [ "$rc" = 255 ] || e2e_fail "$mode: exit code $rc, want -1 (255)"
  ! grep -q '^exit' "$E2E_DIR/trace.txt" 2>/dev/null || e2e_fail "$mode: the exit routine ran"
  echo "$mode: $text, exit -1"
}

run_variant damage "载入窗口模板数据段出错!"
run_variant no-window "载入启动窗口失败"
