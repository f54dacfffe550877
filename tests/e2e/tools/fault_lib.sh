# Fault and bad-input cases on top of lib.sh and install_lib.sh: source those, then this
# file, then call e2e_init and fault_init. One case is one start of setup.exe; its row in
# the closing table (ie_report) gives the outcome that was seen.
#
#   fault_init                    builds what the cases need; traps the clean-up of fault_undo
#   fault_undo <command...>       runs the command at exit (unmount, chattr -i), last first
#   fault_snapshot <file>         every file and folder the program could reach outside
#                                 Wine's own folders: path, type, size, change time
#   fault_install <text> <want> <bar> <dir> [partial | keep:<name> | no-link]
#       starts setup.exe, types <text> into the directory field (a custom install) or, for
#       the text "-", uses "极速安装"; then checks, whatever the case:
#         - the result box shows the failure or the success message (<want> "fail" or
#           "ok") with its icon, the bar at <bar> ("-": not checked), and setup.exe lives on;
#         - success only when all five files are in <dir> byte for byte, and then the
#           shortcut leads to the Kelvora.exe there; no shortcut after a failure;
#         - nothing was made or changed outside <dir> (a host path, "-" for none);
#         - every carried file found in <dir> is intact; with "partial" a file may be a
#           prefix of the carried one (a write cut short), "keep:<name>" names a file
#           whose earlier content must stay, and "no-link" wants a success without a
#           shortcut (when the link path cannot be held).
#       FAULT_SEEN holds "ok" or "fail" and the bar; IE_NOTE describes what was written.

FAULT_FAILED_TEXT="安装失败,请检查是否管理员启动"
FAULT_OK_TEXT="安装成功"
FAULT_UNDO=()

fault_undo() { FAULT_UNDO+=("$*"); }

fault_run_undo() {
  local i
  for ((i = ${#FAULT_UNDO[@]} - 1; i >= 0; i--)); do
    eval "${FAULT_UNDO[$i]}" >/dev/null 2>&1
  done
  FAULT_UNDO=()
}

fault_init() {
  ie_check_carried
  # Undo mounts and attributes before lib.sh removes the scratch folder; the exit status is
  # read before the undo runs, so that a failed case keeps the folder for a look.
  trap 'fault_exit $?' EXIT
}

fault_exit() {
  local status="$1"
  fault_run_undo
  e2e_cleanup "$status"
}

# Wine's own folders change on every start; the program writes nowhere there.
fault_snapshot() {
  {
    find "$WINEPREFIX/drive_c" \( -path "$WINEPREFIX/drive_c/windows" -o \
      -path "$WINEPREFIX/drive_c/users/*/AppData" -o -path "$WINEPREFIX/drive_c/ProgramData" \
      -o -path "$WINEPREFIX/drive_c/users/Public" \) -prune -o -printf '%p\t%y\t%s\t%C@\n'
    find "$HOME" "$E2E_APP" -printf '%p\t%y\t%s\t%C@\n'
    local extra
    for extra in "${FAULT_EXTRA_ROOTS[@]}"; do
      find "$extra" -printf '%p\t%y\t%s\t%C@\n'
    done
  } 2>/dev/null | sort
}
FAULT_EXTRA_ROOTS=()

# Paths that differ between two snapshots and lie outside <dir> (and its own folder entry).
fault_outside() {
  local before="$1" after="$2" dir="$3"
  comm -3 "$before" "$after" | sed 's/^\t//' | cut -f1 | sort -u |
    awk -v dir="$dir" -v desk="$(e2e_desktop)" '
      dir != "-" && ($0 == dir || index($0, dir "/") == 1) { next }
      # The desktop link is judged by itself; the folders holding the target get new times.
      index($0, desk "/Kelvora") == 1 { next }
      $0 == desk { next }
      dir != "-" && index(dir, $0 "/") == 1 { next }
      { print }'
}

# Carried files in <dir>: intact, or a prefix when writes may have been cut short.
fault_written() {
  local dir="$1" partial="$2" keep="$3" name want size written="" cut=""
  for name in "${IE_FILES[@]}"; do
    [ -f "$dir/$name" ] || continue
    want="$(ie_carried_file "$name")"
    size="$(stat -c %s "$dir/$name")"
    if [ "$name" = "$keep" ]; then
      cmp -s "$dir/$name" "$E2E_DIR/keep.orig" || { IE_WHY="$name lost its earlier content"; return 1; }
      continue
    fi
    if cmp -s "$dir/$name" "$want"; then
      written="$written ${name##*/}"
    elif [ "$partial" = partial ] && [ "$size" -lt "$(stat -c %s "$want")" ] &&
         cmp -s -n "$size" "$dir/$name" "$want"; then
      cut="$cut ${name##*/}:$size"
    else
      IE_WHY="$name in $dir is damaged ($size bytes, not the carried bytes)"
      return 1
    fi
  done
  IE_NOTE="written:${written:- none}${cut:+; cut short:$cut}"
}

fault_install() {
  local text="$1" want="$2" bar="$3" dir="$4" extra="${5:-}" partial="" keep="" shot seen outside
  local no_link=0 links=""
  case "$extra" in
    partial) partial=partial ;;
    no-link) no_link=1 ;;
    keep:*) keep="${extra#keep:}" ;;
  esac
  FAULT_SEEN=""
  ie_start
  fault_snapshot >"$E2E_DIR/before.lst"
  if [ "$text" = - ]; then
    ie_click quick
  else
    ie_click custom
    ie_set_dir "$text" || return 1
    ie_click install
  fi
  ie_box 60 || { IE_WHY="no result box (setup.exe $(e2e_setup_running && echo runs || echo ended))"; return 1; }
  shot="$(ie_shot "outcome-$IE_CASE")"
  case "$IE_BOX" in
    "信息：|$FAULT_OK_TEXT") seen=ok ;;
    "信息：|$FAULT_FAILED_TEXT") seen=fail ;;
    *) IE_WHY="unexpected box '$IE_BOX'"; return 1 ;;
  esac
  FAULT_SEEN="$seen, bar $(ie_bar "$shot")"
  ie_expect "message icon" "$IE_ICON" "icon 0" || return 1
  ie_box_ok || return 1
  sleep 0.5
  e2e_setup_running || { IE_WHY="setup.exe ended after the result box ($(cat "$E2E_DIR/setup.rc"))"; return 1; }
  fault_snapshot >"$E2E_DIR/after.lst"

  if [ "$seen" != "$want" ]; then
    IE_WHY="result $seen, want $want"
    return 1
  fi
  if [ "$bar" != - ]; then
    ie_expect "bar" "${FAULT_SEEN##*bar }" "$bar" || return 1
  fi
  outside="$(fault_outside "$E2E_DIR/before.lst" "$E2E_DIR/after.lst" "$dir")"
  # Wine's own folders are left out of the snapshots: look there for the carried names.
  outside="$outside$(find "$WINEPREFIX/drive_c" "$HOME" "$E2E_DIR" -newer "$E2E_DIR/before.lst" \
    \( -name Brindle32.dll -o -name VoVIP.dll -o -name Glint_install.exe -o -name Kelvora.exe \
       -o -name config.ini -o -name VoConfig \) 2>/dev/null |
    awk -v dir="$dir" 'dir == "-" || index($0, dir "/") != 1')"
  [ -z "$outside" ] || { IE_WHY="written outside $dir: $(head -n3 <<<"$outside" | tr '\n' ' ')"; return 1; }
  if [ "$dir" != - ] && [ -d "$dir" ]; then
    fault_written "$dir" "$partial" "$keep" || return 1
  else
    IE_NOTE="written: none"
  fi
  if [ "$seen" = ok ]; then
    [ "$dir" != - ] && ie_check_files "$dir" "${IE_FILES[@]}" ||
      { IE_WHY="success, but: ${IE_WHY:-no directory}"; return 1; }
    # The shell link keeps the target's full path, resolved: compare where both lead.
    local link
    links="$(ie_desktop_links)"
    if [ $no_link = 1 ]; then
      ie_expect "desktop" "$links" "" || return 1
      IE_NOTE="$FAULT_SEEN; $IE_NOTE; no shortcut"
      return 0
    fi
    ie_expect "desktop" "$links" Kelvora.lnk || return 1
    link="$(e2e_link_target "$(ie_desktop_win)\\Kelvora.lnk")"
    ie_expect "shortcut target ($link)" "$(readlink -m "$(winepath -u "$link" 2>/dev/null)")" \
      "$(readlink -m "$dir/Kelvora.exe")" || return 1
  else
    ie_expect "desktop after a failure" "$(ie_desktop_links)" "" || return 1
  fi
  IE_NOTE="$FAULT_SEEN; $IE_NOTE${links:+; shortcut $links}"
}
