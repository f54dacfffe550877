# End-to-end helpers: the real setup.exe under Wine on a private Xvfb, looked at with the
# probe program (window list, texts, message-box buttons, shell links), screenshots and
# pixels with ImageMagick, clicks with xdotool. Source it, then call e2e_init.
#
#   e2e_init <name>              scratch folder, private display, own Wine prefix and home;
#                                everything is stopped on exit and the scratch folder
#                                removed, unless the test failed or KV_E2E_KEEP=1
#   e2e_start_setup              copies setup.exe into $E2E_APP and starts it there
#   e2e_setup_running            true while setup.exe runs
#   e2e_wait_exit [s]            waits for setup.exe's end; prints its exit code (-1 is 255)
#   e2e_windows                  the probe's window list (see tools/probe.cpp)
#   e2e_wait_window <exe> [s]    waits for a visible top-level window of <exe>; prints its W line
#   e2e_wait_text <text> [s]     waits until a window or control shows <text>; prints that line
#   e2e_dialog_texts             the texts of the visible dialogs (message boxes), one a line
#   e2e_click_button <text>      presses a visible dialog's button ("确定")
#   e2e_close_window <hwnd>      posts WM_CLOSE
#   e2e_link_target <lnk>        a shell link's target (Windows path of the .lnk)
#   e2e_screenshot <png>         the whole screen
#   e2e_pixel <png> <x> <y>      "r g b" of one pixel
#   e2e_click <W line> <x> <y>   left click at a point relative to that window
#   e2e_rect <role>              "left top width height" of a unit of the setup window in
#                                window coordinates, from the build's window_geometry.txt
#   e2e_desktop                  the Windows desktop folder as a host path
#   e2e_fail <message>           prints and exits 1
#   e2e_skip <message>           prints and exits 77: ctest shows the test as skipped
# Needs: KV_BUILD (the win32 build), KV_SOURCE (the source tree); ctest sets both.
# KV_WINE_LANG picks the prefix's locale (see scripts/wine-env.sh); with KV_E2E_ACP set,
# e2e_init checks that Wine's ANSI code page is that one.

: "${KV_BUILD:?KV_BUILD: the win32 build folder}"
: "${KV_SOURCE:?KV_SOURCE: the source tree}"

E2E_SETUP_EXE="${KV_SETUP_EXE:-$KV_BUILD/installer/setup.exe}"
E2E_PROBE="$KV_BUILD/tests/e2e/probe.exe"
E2E_SETUP_JOB=""

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# ctest's SKIP_RETURN_CODE for these scripts.
E2E_SKIPPED=77
e2e_skip() {
  echo "SKIPPED: $*" >&2
  exit $E2E_SKIPPED
}

# e2e_cleanup [status]: the script's exit status (default $?) decides whether the scratch
# folder stays for a look.
e2e_cleanup() {
  local status="${1:-$?}"
  if [ -n "$E2E_SETUP_JOB" ] && kill -0 "$E2E_SETUP_JOB" 2>/dev/null; then
    kill "$E2E_SETUP_JOB" 2>/dev/null
  fi
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  declare -F xvfb_stop >/dev/null && xvfb_stop
  if [ -n "${E2E_DIR:-}" ]; then
    if [ "${KV_E2E_KEEP:-0}" = 1 ] || { [ "$status" -ne 0 ] && [ "$status" -ne $E2E_SKIPPED ]; }; then
      echo "e2e: scratch folder kept: $E2E_DIR" >&2
    else
      rm -rf "$E2E_DIR"
    fi
  fi
}

e2e_init() {
  local name="${1:?test name}" root
  root="${KV_E2E_ROOT:-$KV_BUILD/e2e-runs}"
  mkdir -p "$root"
  E2E_DIR="$(mktemp -d "$root/$name.XXXXXX")"
  E2E_APP="$E2E_DIR/app"
  mkdir -p "$E2E_APP"
  trap e2e_cleanup EXIT

  . "$KV_SOURCE/scripts/xvfb.sh"
  xvfb_start "$E2E_DIR" || e2e_fail "no virtual display for the test"

  . "$KV_SOURCE/scripts/wine-env.sh"
  wine_env_init "$E2E_DIR/wine"
  if [ -n "${KV_E2E_ACP:-}" ]; then
    local acp
    acp="$(wine "$E2E_PROBE" acp 2>/dev/null | tr -d '\r')"
    [ "$acp" = "$KV_E2E_ACP" ] || e2e_fail "ANSI code page is '$acp', want $KV_E2E_ACP"
  fi
}

e2e_start_setup() {
  cp "$E2E_SETUP_EXE" "$E2E_APP/setup.exe"
  # Started from elsewhere: the program must not depend on the current directory.
  (cd "$E2E_DIR" && wine "$E2E_APP/setup.exe" >"$E2E_DIR/setup.out" 2>&1; echo $? >"$E2E_DIR/setup.rc") &
  E2E_SETUP_JOB=$!
}

e2e_setup_running() { [ -n "$E2E_SETUP_JOB" ] && [ ! -f "$E2E_DIR/setup.rc" ]; }

e2e_wait_exit() {
  local limit="${1:-20}" i
  for i in $(seq $((limit * 10))); do
    [ -f "$E2E_DIR/setup.rc" ] && { cat "$E2E_DIR/setup.rc"; return 0; }
    sleep 0.1
  done
  return 1
}

e2e_windows() { wine "$E2E_PROBE" windows 2>/dev/null; }

e2e_wait_window() {
  local exe="${1:?exe}" limit="${2:-30}" end line
  end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    line="$(e2e_windows | awk -F'\t' -v exe="$exe" '$1 == "W" && tolower($4) == tolower(exe) && $10 == 1 { print; exit }')"
    [ -n "$line" ] && { printf '%s\n' "$line"; return 0; }
    sleep 0.3
  done
  return 1
}

e2e_wait_text() {
  local text="${1:?text}" limit="${2:-30}" end line
  end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    line="$(e2e_windows | grep -F -- "$text" | head -n1)"
    [ -n "$line" ] && { printf '%s\n' "$line"; return 0; }
    sleep 0.3
  done
  return 1
}

# Visible dialogs' titles and static texts; a message box's content is its Static child.
e2e_dialog_texts() {
  e2e_windows | awk -F'\t' '
    $1 == "W" { dialog = ($5 == "#32770" && $10 == 1); if (dialog) print "title\t" $12; next }
    $1 == "C" && dialog && $3 == "Static" && $8 == 1 && $10 != "" { print "text\t" $10 }
    $1 == "C" && dialog && $3 == "Button" && $8 == 1 { print "button\t" $10 }'
}

e2e_click_button() { wine "$E2E_PROBE" click "${1:?text}" >/dev/null 2>&1; }
e2e_close_window() { wine "$E2E_PROBE" close "${1:?hwnd}" >/dev/null 2>&1; }
e2e_link_target() { wine "$E2E_PROBE" link "${1:?lnk}" 2>/dev/null | tr -d '\r'; }

e2e_screenshot() { import -display "$DISPLAY" -window root "${1:?png}"; }

e2e_pixel() {
  local convert=/usr/bin/convert
  [ -x "$convert" ] || convert=convert
  "$convert" "${1:?png}" -crop "1x1+${2:?x}+${3:?y}" -depth 8 txt:- |
    sed -n '2s/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p'
}

# Clicks at (x, y) inside the window described by a W line (fields 6 and 7 are its origin).
e2e_click() {
  local line="${1:?W line}" x="${2:?x}" y="${3:?y}" ox oy
  ox="$(printf '%s\n' "$line" | cut -f6)"
  oy="$(printf '%s\n' "$line" | cut -f7)"
  xdotool mousemove --sync $((ox + x)) $((oy + y)) click 1
}

# The template writer puts every unit's rectangle there, from the window description.
E2E_GEOMETRY="$KV_BUILD/generated/window_geometry.txt"
e2e_rect() {
  local found
  found="$(awk -v role="${1:?role}" '$1 == role { print $2, $3, $4, $5; exit }' "$E2E_GEOMETRY")"
  [ -n "$found" ] || e2e_fail "no unit $1 in $E2E_GEOMETRY"
  echo "$found"
}

# The Windows desktop folder as a host path (Wine links it into $HOME).
e2e_desktop() {
  readlink -f "$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Desktop"
}
