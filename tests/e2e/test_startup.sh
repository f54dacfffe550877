#!/usr/bin/env bash
# Start-up journey: setup.exe, copied into a scratch folder and started from another
# folder, comes up under Wine with the ANSI code page 936 and shows either its setup window
# or the runtime's error box ("运行时出错!"). Closing the window ends the program with exit
# code 0 and nothing written; confirming the error box ends it with exit code -1.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
e2e_init startup

acp="$(wine "$E2E_PROBE" acp 2>/dev/null | tr -d '\r')"
[ "$acp" = 936 ] || e2e_fail "the Wine environment's ANSI code page is '$acp', not 936"

e2e_start_setup

outcome="" line=""
end=$((SECONDS + 40))
while [ $SECONDS -lt $end ] && [ -z "$outcome" ]; do
  windows="$(e2e_windows)"
  if grep -qF '运行时出错!' <<<"$windows"; then
    outcome=error
  else
    line="$(awk -F'\t' '$1 == "W" && tolower($4) == "setup.exe" && $10 == 1 && $5 != "#32770" \
                        && $8 > 0 && $9 > 0 { print; exit }' <<<"$windows")"
    [ -n "$line" ] && outcome=window
  fi
  if [ -z "$outcome" ] && ! e2e_setup_running; then
    e2e_fail "setup.exe ended (exit code $(cat "$E2E_DIR/setup.rc")) without a window or an error box"
  fi
  [ -z "$outcome" ] && sleep 0.3
done
[ -n "$outcome" ] || e2e_fail "no setup window and no error box within 40 s"
e2e_screenshot "$E2E_DIR/startup.png"

case "$outcome" in
  window)
    echo "setup window: $(cut -f5-9 <<<"$line" | tr '\t' ' ')"
    e2e_close_window "$(cut -f2 <<<"$line")"
    rc="$(e2e_wait_exit 20)" || e2e_fail "setup.exe still runs 20 s after its window was closed"
    [ "$rc" = 0 ] || e2e_fail "exit code $rc after closing the window, want 0"
    extra="$(ls -A "$E2E_APP" | grep -vx setup.exe)"
    [ -z "$extra" ] || e2e_fail "files appeared beside setup.exe: $extra"
    [ ! -e "$(e2e_desktop)/Kelvora.lnk" ] || e2e_fail "a shortcut was made without an install"
    ;;
  error)
    texts="$(e2e_dialog_texts)"
    echo "error box:"; sed 's/^/  /' <<<"$texts"
    grep -qx $'title\t错误' <<<"$texts" || e2e_fail "the error box's caption is not 错误"
    e2e_click_button "确定" || e2e_click_button "OK" || e2e_fail "no OK button on the error box"
    rc="$(e2e_wait_exit 20)" || e2e_fail "setup.exe still runs 20 s after the error box"
    [ "$rc" = 255 ] || e2e_fail "exit code $rc after the run-time error, want -1 (255)"
    ;;
esac
echo "startup: $outcome, exit code $rc"
