#!/usr/bin/env bash
# Start-up journey: setup.exe, copied into a scratch folder and started from another
# folder, comes up under Wine with the ANSI code page 936 and shows its setup window, not
# the runtime's error box (test_window.sh checks what the window shows). Closing the
# window right away ends the program with exit code 0, with nothing written beside it and
# no shortcut on the desktop.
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

if [ "$outcome" = error ]; then
  e2e_fail "the run-time error box came up instead of the setup window: $(e2e_dialog_texts | tr '\n\t' '  ')"
fi

echo "setup window: $(cut -f5-9 <<<"$line" | tr '\t' ' ')"

e2e_close_window "$(cut -f2 <<<"$line")"
rc="$(e2e_wait_exit 20)" || e2e_fail "setup.exe still runs 20 s after its window was closed"
[ "$rc" = 0 ] || e2e_fail "exit code $rc after closing the window, want 0"
extra="$(ls -A "$E2E_APP" | grep -vx setup.exe)"
[ -z "$extra" ] || e2e_fail "files appeared beside setup.exe: $extra"
desktop="$(e2e_desktop)"
[ -d "$desktop" ] || e2e_fail "no desktop folder found"
[ ! -e "$desktop/Kelvora.lnk" ] || e2e_fail "a shortcut was made without an install"
echo "startup: window shown and closed, exit code $rc"
