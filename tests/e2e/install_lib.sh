# Helpers for the install and panel journeys, on top of lib.sh: source lib.sh, then this
# file, then call e2e_init. One case is one start of setup.exe; a script runs its cases
# one after the other in its own prefix and prints a table of them.
#
#   ie_start                     starts setup.exe, waits for its window, checks that it is
#                                694 x 410 and centred; sets IE_W (the probe's W line), IE_HWND
#   ie_stop                      closes the window and waits for exit code 0 (or ends the run)
#   ie_rect <unit>               a unit's rectangle (short name or role name, see below)
#   ie_click <unit>              clicks the centre of a unit of the setup window, then
#                                ie_park: the pointer off every unit
#   ie_set_dir <text>            clicks into the directory field, replaces its text by typing
#   ie_dir_text / ie_dir_shown   the directory field's text / 1 when it is shown
#   ie_enabled                   1 when the setup window takes input
#   ie_box [s]                   waits for a message box: IE_BOX "caption|text", IE_ICON
#   ie_no_box [s]                true when no dialog opens within that time
#   ie_box_ok                    presses a dialog's OK ("确定", $IE_OK) with the mouse
#   ie_bar <png>                 the progress bar's fill in a screenshot, 0 to 100 (filled
#                                from the left), or the columns it covers
#   ie_face <png> <unit>         "r g b" of a point on a button's face
#   ie_white <png> <unit>        the number of white pixels in a unit (its caption)
#   ie_host <windows path>       the host path of a C: or Z: path
#   ie_check_files <host dir> <names...>   the named carried files are there, byte for byte
#   ie_installed <windows dir>   after a click that installs: success with a full bar, the
#                                carried files in the directory, the shortcut to its program
#   ie_desktop_links             the Kelvora* entries on the desktop, one a line
#   ie_case <name> <function>    runs one case; ie_report prints the table and sets the result
#   ie_skip <why>                marks the running case as one that cannot run here
# A case function returns 1 after setting IE_WHY; IE_NOTE goes into its row either way.

E2E_FOCUS="$KV_BUILD/tests/e2e/e2e_focus.exe"
IE_CARRIED="$KV_BUILD/installer/resources/carried"
IE_CONFIG="$KV_SOURCE/installer/resources/config.ini"
IE_FILES=(Brindle32.dll VoVIP.dll Glint_install.exe Kelvora.exe VoConfig/config.ini)
IE_WHY=""
# The system's own button texts follow the prefix's locale.
case "${KV_WINE_LANG:-zh_CN.UTF-8}" in
  zh_CN*) IE_OK=确定 IE_CANCEL=取消 ;;
  *) IE_OK=OK IE_CANCEL=Cancel ;;
esac
IE_ROWS=()
IE_FAILED=0
IE_SKIPPED=0

# A unit of the setup window by a short name (or its role name): left top width height in
# window coordinates, as the window description places it.
ie_rect() {
  case "$1" in
    quick) e2e_rect QuickInstallButton ;;     # "极速安装"
    custom) e2e_rect CustomInstallButton ;;   # "自定义安装"
    install) e2e_rect InstallButton ;;        # "安  装"
    edit) e2e_rect InstallDirEdit ;;          # the directory field
    browse) e2e_rect BrowseButton ;;          # the folder button
    agree) e2e_rect AgreeCheckBox ;;          # the agreement box
    shortcut) e2e_rect DesktopShortcutCheckBox ;;
    bar) e2e_rect InstallProgress ;;
    close) e2e_rect CloseButton ;;
    *) e2e_rect "$1" ;;
  esac
}

ie_centre() {
  local l t w h
  read -r l t w h <<<"$(ie_rect "$1")"
  echo $((l + w / 2)) $((t + h / 2))
}

ie_start() {
  local sw sh x y w h
  rm -f "$E2E_DIR/setup.rc"
  e2e_start_setup
  IE_W="$(e2e_wait_window setup.exe 40)" || e2e_fail "no setup window within 40 s"
  IE_HWND="$(cut -f2 <<<"$IE_W")"
  read -r sw sh <<<"$(xdotool getdisplaygeometry)"
  read -r x y w h <<<"$(cut -f6-9 <<<"$IE_W" | tr '\t' ' ')"
  [ "$w" = 694 ] && [ "$h" = 410 ] || e2e_fail "setup window is ${w}x${h}"
  [ "$x" = $(((sw - 694) / 2)) ] && [ "$y" = $(((sh - 410) / 2)) ] ||
    e2e_fail "setup window at $x,$y on a ${sw}x${sh} screen: not centred"
  sleep 0.5  # first paint
}

ie_stop() {
  local rc
  if e2e_setup_running; then
    e2e_close_window "$IE_HWND"
    rc="$(e2e_wait_exit 15)" || {
      wineserver -k 2>/dev/null
      e2e_wait_exit 10 >/dev/null
      IE_WHY="${IE_WHY:+$IE_WHY; }setup.exe did not end after WM_CLOSE"
      return 1
    }
    [ "$rc" = 0 ] || { IE_WHY="${IE_WHY:+$IE_WHY; }exit code $rc"; return 1; }
  fi
  return 0
}

ie_click() {
  local x y
  read -r x y <<<"$(ie_centre "$1")"
  e2e_click "$IE_W" "$x" "$y"
  ie_park
}

# The pointer onto the skin left of the logo, off every unit, so that no hovered look
# shows in the next screenshot.
ie_park() {
  xdotool mousemove --sync $(($(cut -f6 <<<"$IE_W") + 100)) $(($(cut -f7 <<<"$IE_W") + 150))
  sleep 0.3
}

# The setup window's lines of the probe's list: its W line, then its C lines.
ie_windows() { e2e_windows | tr -d '\r'; }
ie_own_lines() {
  ie_windows | awk -F'\t' -v h="$IE_HWND" '$1 == "W" { mine = ($2 == h) } mine'
}
ie_dir_text() { ie_own_lines | awk -F'\t' '$1 == "C" && $3 == "Edit" { print $10; exit }'; }
# 1 when the directory field's EDIT control is shown; 0 when hidden or not made yet (the
# field makes its control when first shown).
ie_dir_shown() {
  ie_own_lines | awk -F'\t' '$1 == "C" && $3 == "Edit" { print $8; found = 1; exit }
                             END { if (!found) print 0 }'
}
ie_enabled() { ie_own_lines | awk -F'\t' '$1 == "W" { print $11; exit }'; }

# xdotool types a character that has no key by mapping a spare key code to it for the
# moment of the press; on a loaded machine Wine can read the press after the mapping is
# gone and the character is lost. The text is typed again then, up to three times.
ie_set_dir() {
  local text="$1" i try
  ie_click edit
  for try in 1 2 3; do
    # A plain EDIT: Home, shift+End selects the line, BackSpace clears it.
    xdotool key Home shift+End BackSpace
    [ -n "$text" ] && xdotool type --delay 15 -- "$text"
    for i in $(seq 25); do
      [ "$(ie_dir_text)" = "$text" ] && return 0
      sleep 0.2
    done
  done
  IE_WHY="the field holds '$(ie_dir_text)' after typing '$text' three times"
  return 1
}

# Visible dialogs of setup.exe: "caption|text", the text being its non-empty statics.
ie_box_now() {
  ie_windows | awk -F'\t' '
    $1 == "W" { if (out != "") { print out; exit }
                dlg = ($5 == "#32770" && $10 == 1 && tolower($4) == "setup.exe");
                if (dlg) { out = $12 "|"; sep = "" } next }
    $1 == "C" && dlg && $3 == "Static" && $8 == 1 && $10 != "" { out = out sep $10; sep = " " }
    END { if (out != "") print out }' | head -n1
}

ie_box() {
  local limit="${1:-20}" end box
  IE_BOX="" IE_ICON=""
  end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    box="$(ie_box_now)"
    if [ -n "$box" ]; then
      IE_ICON="$(wine "$E2E_FOCUS" icon 2>/dev/null | tr -d '\r')"
      IE_BOX="$box"
      return 0
    fi
    sleep 0.3
  done
  return 1
}

ie_no_box() {
  local limit="${1:-2}" end
  end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    [ -n "$(ie_box_now)" ] && return 1
    sleep 0.3
  done
  return 0
}

# Presses a visible dialog's button with the mouse, at the centre of its rectangle.
ie_press() {
  local text="$1" line x y w h i
  line="$(ie_windows | awk -F'\t' -v want="$text" '
    $1 == "W" { dlg = ($5 == "#32770" && $10 == 1) }
    $1 == "C" && dlg && $3 == "Button" && $8 == 1 && $10 == want { print; exit }')"
  [ -n "$line" ] || { IE_WHY="no dialog button '$text' to press"; return 1; }
  read -r x y w h <<<"$(cut -f4-7 <<<"$line" | tr '\t' ' ')"
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
  for i in $(seq 25); do
    [ -z "$(ie_box_now)" ] && { sleep 0.3; return 0; }
    sleep 0.2
  done
  IE_WHY="the dialog stayed open after '$text'"
  return 1
}
ie_box_ok() { ie_press "$IE_OK"; }

# The folder browser, opened by the folder button: IE_BOX is its title and prompt.
ie_browser_open() {
  ie_click browse
  ie_box 10 || { IE_WHY="no folder browser"; return 1; }
  ie_expect "folder browser prompt" "${IE_BOX#*|}" 选择安装目录
}

# Chooses in the browser's tree by keyboard: a click gives the tree the focus, the keys
# move the selection (IE_TREE_* below), then OK.
ie_browser_pick() {
  local x y w h
  read -r x y w h <<<"$(ie_windows | awk -F'\t' '
    $1 == "W" { dlg = ($5 == "#32770" && $10 == 1) }
    $1 == "C" && dlg && $3 == "SysTreeView32" { print $4, $5, $6, $7; exit }')"
  [ -n "$h" ] || { IE_WHY="no folder tree in the browser"; return 1; }
  xdotool mousemove --sync $((x + w / 2)) $((y + h - 8)) click 1
  sleep 0.3
  xdotool key --delay 200 "$@"
  sleep 0.3
  ie_press "$IE_OK"
}
# The desktop's items sort by their names, which follow the prefix's locale.
case "${KV_WINE_LANG:-zh_CN.UTF-8}" in
  zh_CN*)
    IE_TREE_DRIVE_C=(End Right Down)             # 我的电脑, open it, (C:)
    IE_TREE_RECYCLE=(Home Down Down)             # 回收站, no file-system path
    ;;
  *)
    IE_TREE_DRIVE_C=(Home Down Down Down Right Down)  # /, Documents, My Computer, (C:)
    IE_TREE_RECYCLE=(End)                             # Trash
    ;;
esac
IE_TREE_C_FIRST=("${IE_TREE_DRIVE_C[@]}" Right Down)  # the first folder on C:

# Fill of the bar in a screenshot, from the first and the last blue column of its middle
# row: the position 0 to 100 when the fill is one run from the left edge of its 414-pixel
# inside (or nothing), else "columns <first>-<last> of 1-414 (<n> blue)".
ie_bar() {
  local png="$1" l t w h ox oy
  read -r l t w h <<<"$(ie_rect bar)"
  ox="$(cut -f6 <<<"$IE_W")" oy="$(cut -f7 <<<"$IE_W")"
  convert "$png" -crop "${w}x1+$((ox + l))+$((oy + t + h / 2))" -depth 8 txt:- |
    awk -F'[(),]' -v inside=$((w - 2)) '
      NR > 1 && $3 + 0 < 40 && $4 + 0 > 110 && $4 + 0 < 160 && $5 + 0 > 230 {
        x = $1 + 0; if (n == 0) first = x; last = x; n++ }
      END {
        if (n == 0) { print 0; exit }
        if (first != 1 || last - first + 1 != n) {
          printf "columns %d-%d of 1-%d (%d blue)\n", first, last, inside, n; exit }
        printf "%d\n", int((n * 100 + inside / 2) / inside) }'
}

ie_shot() { e2e_screenshot "$E2E_DIR/$1.png"; echo "$E2E_DIR/$1.png"; }

# A point on a button's face left of its caption.
ie_face() {
  local l t w h
  read -r l t w h <<<"$(ie_rect "$2")"
  e2e_pixel "$1" $(($(cut -f6 <<<"$IE_W") + l + 12)) $(($(cut -f7 <<<"$IE_W") + t + h / 2))
}

# White pixels inside a unit: its caption, where the face does not change with the state.
ie_white() {
  local l t w h
  read -r l t w h <<<"$(ie_rect "$2")"
  convert "$1" -crop "${w}x${h}+$(($(cut -f6 <<<"$IE_W") + l))+$(($(cut -f7 <<<"$IE_W") + t))" \
    +repage -fuzz 3% -fill black +opaque white -fill white -opaque white \
    -format '%[fx:round(mean*w*h)]' info:
}

ie_host() {
  local path="$1" drive rest
  drive="${path:0:1}"
  rest="$(tr '\\' / <<<"${path:2}" | tr -s /)"
  case "$drive" in
    C | c) echo "$WINEPREFIX/drive_c$rest" ;;
    Z | z) echo "$rest" ;;
    *) e2e_fail "no host path for $path" ;;
  esac
}

# Each named file equals the carried one; the programs start with "MZ".
ie_check_files() {
  local dir="$1" name want
  shift
  for name in "$@"; do
    if [ "$name" = VoConfig/config.ini ]; then want="$IE_CONFIG"; else want="$IE_CARRIED/$name"; fi
    [ -f "$dir/$name" ] || { IE_WHY="$name missing in $dir"; return 1; }
    [ "$(stat -c %s "$dir/$name")" = "$(stat -c %s "$want")" ] ||
      { IE_WHY="$name is $(stat -c %s "$dir/$name") bytes, want $(stat -c %s "$want")"; return 1; }
    case "$name" in
      *.exe | *.dll) [ "$(head -c 2 "$dir/$name")" = MZ ] || { IE_WHY="$name lacks MZ"; return 1; } ;;
    esac
    cmp -s "$dir/$name" "$want" || { IE_WHY="$name differs from the carried file"; return 1; }
  done
  return 0
}

ie_desktop_links() { ls -A "$(e2e_desktop)" 2>/dev/null | grep '^Kelvora'; }
ie_clear_desktop() { rm -f "$(e2e_desktop)"/Kelvora*; }

# The carried stand-ins and the configuration template must be there to compare with.
ie_check_carried() {
  local name
  for name in Brindle32.dll VoVIP.dll Glint_install.exe Kelvora.exe; do
    [ -f "$IE_CARRIED/$name" ] || e2e_fail "carried file $IE_CARRIED/$name not built"
  done
  [ "$(stat -c %s "$IE_CONFIG")" = 43 ] || e2e_fail "$IE_CONFIG is not the 43-byte template"
}

ie_case() {
  local name="$1" fn="$2" t0=$SECONDS ok=1
  IE_CASE="$name"
  IE_WHY="" IE_NOTE="" IE_SKIP=""
  ie_clear_desktop
  "$fn" || { ok=0; e2e_screenshot "$E2E_DIR/fail-$name.png" 2>/dev/null; }
  ie_stop || ok=0
  if [ $ok = 0 ]; then
    IE_ROWS+=("$(printf '%-22s FAIL  %3ss  %s' "$name" $((SECONDS - t0)) "$IE_WHY")")
    IE_FAILED=$((IE_FAILED + 1))
  elif [ -n "$IE_SKIP" ]; then
    IE_ROWS+=("$(printf '%-22s skip  %3ss  %s' "$name" $((SECONDS - t0)) "$IE_SKIP")")
    IE_SKIPPED=$((IE_SKIPPED + 1))
  else
    IE_ROWS+=("$(printf '%-22s ok    %3ss  %s' "$name" $((SECONDS - t0)) "$IE_NOTE")")
  fi
}

# ie_skip <why>: the case cannot run here; its function returns 0 after it.
ie_skip() { IE_SKIP="${1:?why}"; }

# A script with a skipped case and no failed one shows as skipped (exit 77): the cases that
# may skip are best run one per test (a "# ctest-runs:" line) so that the others still count.
ie_report() {
  local row
  printf '%-22s %-5s %4s\n' case result time
  for row in "${IE_ROWS[@]}"; do printf '%s\n' "$row"; done
  [ "$IE_FAILED" -eq 0 ] || e2e_fail "$IE_FAILED case(s) failed"
  [ "$IE_SKIPPED" -eq 0 ] || e2e_skip "$IE_SKIPPED case(s) could not run here"
}

# ie_expect <what> <got> <want>: records a mismatch for the case.
ie_expect() {
  [ "$2" = "$3" ] && return 0
  IE_WHY="$1: got '$2', want '$3'"
  return 1
}

ie_px() { e2e_pixel "$1" $(($(cut -f6 <<<"$IE_W") + $2)) $(($(cut -f7 <<<"$IE_W") + $3)); }

# The desktop folder as the program sees it.
ie_desktop_win() { echo "C:\\users\\${USER:-$(id -un)}\\Desktop"; }

ie_carried_file() {
  if [ "$1" = VoConfig/config.ini ]; then echo "$IE_CONFIG"; else echo "$IE_CARRIED/$1"; fi
}

# The end of an install: the message box's caption and text, the bar in a screenshot taken
# while the box is open, then OK.
ie_outcome() {
  local shot
  ie_box 60 || { IE_WHY="no message box after the install"; return 1; }
  shot="$(ie_shot "outcome-$IE_CASE")"
  ie_expect "message" "$IE_BOX" "信息：|$1" || return 1
  ie_expect "message icon" "$IE_ICON" "icon 0" || return 1
  ie_expect "bar" "$(ie_bar "$shot")" "$2" || return 1
  ie_box_ok
}

# ie_installed <windows dir>: the install just started ends in "安装成功" with a full bar,
# the carried files are in <windows dir> and the desktop shortcut leads to its Kelvora.exe.
ie_installed() {
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host "$1")" "${IE_FILES[@]}" || return 1
  ie_expect "shortcut target" "$(e2e_link_target "$(ie_desktop_win)\\Kelvora.lnk")" \
    "$1\\Kelvora.exe"
}

# Where the install buttons were, clicks do nothing once an install has run.
ie_no_second_install() {
  local shot l t w h
  shot="$(ie_shot "after-$IE_CASE")"
  read -r l t w h <<<"$(ie_rect quick)"
  ie_expect "panel above the bar (no install button left)" \
    "$(ie_px "$shot" $((l + w / 2)) $((t + 8)))" "255 255 255" || return 1
  ie_click quick
  ie_click install
  ie_click custom
  ie_no_box 2 || { IE_WHY="a click where an install button was opened '$(ie_box_now)'"; return 1; }
}
