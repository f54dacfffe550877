#!/usr/bin/env bash
# The setup window on the taskbar: it keeps the hidden runtime window as its owner, yet has
# the application-window style (so a taskbar button) and the program's icons, big and
# small. Minimized by its caption button it leaves the screen; restored as from the
# taskbar it is back at its place, looks as before and takes input.
# Wine hands the taskbar's view to the X window: an owned window without the style is
# marked _NET_WM_STATE_SKIP_TASKBAR, and the window's icons become _NET_WM_ICON (icons are
# not readable from another Windows process under Wine).
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init taskbar

frame() { wine "$E2E_PROBE" frame "$IE_HWND" 2>/dev/null | tr -d '\r'; }
field() { awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) { print $(i + 1); exit } }'; }
rect() { frame | awk '{ for (i = 1; i < NF; i++) if ($i == "rect") { print $(i+1), $(i+2), $(i+3), $(i+4); exit } }'; }
wait_iconic() {  # wait_iconic <0|1>
  local i
  for i in $(seq 30); do
    [ "$(frame | field iconic)" = "$1" ] && return 0
    sleep 0.2
  done
  return 1
}
# The window's own pixels in a screenshot, taken with the pointer away from it.
window_shot() {
  xdotool mousemove --sync 5 5
  sleep 0.5
  e2e_screenshot "$E2E_DIR/$1-screen.png"
  convert "$E2E_DIR/$1-screen.png" -crop "694x410+$2+$3" +repage "$E2E_DIR/$1.png"
}

# The X window of the setup window: setup.exe's 694 x 410 one at the window's place.
x_window() {
  xwininfo -root -tree | awk -v at="694x410+$1+$2" \
    '/\("setup.exe" "setup.exe"\)/ && index($0, " " at " ") { print $1; exit }'
}

case_minimize_restore() {
  local f owner x y w h px py differ xw
  ie_start
  f="$(frame)"
  owner="$(ie_windows | awk -F'\t' '$1 == "W" && $5 == "KvRuntimeOwner" { print $2; exit }')"
  ie_expect "owner: the hidden runtime window" "$(field owner <<<"$f")" "$owner" || return 1
  read -r x y w h <<<"$(rect)"
  xw="$(x_window "$x" "$y")"
  [ -n "$xw" ] || { IE_WHY="no X window of setup.exe at $x,$y"; return 1; }
  if xprop -id "$xw" -notype _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; then
    IE_WHY="the window manager is told to leave it off the taskbar: $(xprop -id "$xw" -notype _NET_WM_STATE)"
    return 1
  fi
  ie_expect "icons" "$(xprop -id "$xw" -notype _NET_WM_ICON | grep -o 'Icon ([0-9 x]*)' | tr '\n' ' ')" \
    "Icon (32 x 32) Icon (16 x 16) " || return 1
  ie_expect "taskbar style (WS_EX_APPWINDOW)" "$(field appwindow <<<"$f")" 1 || return 1
  window_shot before "$x" "$y"

  # The minimize caption button: the first of the three 30-pixel buttons at the top right.
  e2e_click "$IE_W" $((694 - 90 + 15)) 15
  wait_iconic 1 || { IE_WHY="not minimized by its caption button: $(frame)"; return 1; }
  read -r px py _ _ <<<"$(rect)"
  [ "$px" -lt -1000 ] || { IE_WHY="minimized, yet at $px,$py"; return 1; }

  wine "$E2E_PROBE" restore "$IE_HWND" >/dev/null 2>&1
  wait_iconic 0 || { IE_WHY="not restored: $(frame)"; return 1; }
  ie_expect "place after restore" "$(rect)" "$x $y $w $h" || return 1
  window_shot after "$x" "$y"
  differ="$(compare -metric AE -fuzz 2% "$E2E_DIR/before.png" "$E2E_DIR/after.png" null: 2>&1)"
  ie_expect "pixels that differ after restore" "$differ" 0 || return 1

  # And it takes input: "自定义安装" shows the directory field.
  ie_click custom
  ie_expect "directory field after a click on 自定义安装" "$(ie_dir_shown)" 1
}

ie_case minimize_restore case_minimize_restore
ie_report
