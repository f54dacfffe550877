#!/usr/bin/env bash
# Installs that fail, and the empty directory that is refused. A failed step does not stop
# the others: the files that can be written are written, the bar keeps the position of the
# last step that succeeded, the one failure message is shown, and no shortcut is made
# although its box is ticked. An empty field gives the warning and writes nothing.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init install_failures
ie_check_carried

FAILED_TEXT="安装失败,请检查是否管理员启动"

# Custom install into <dir>; the outcome must be the failure at bar position <bar>.
ie_failing_install() {
  ie_start
  ie_click custom
  ie_set_dir "$1" || return 1
  ie_click install
  ie_outcome "$FAILED_TEXT" "$2" || return 1
  ie_expect "desktop" "$(ie_desktop_links)" ""
}

# Neither the directory nor VoConfig can be made; every step fails, the bar stays at 0.
# Afterwards no install button is left, so no second install can start.
case_missing_parent() {
  ie_failing_install 'C:\No Parent\VoVIP' 0 || return 1
  [ ! -e "$(ie_host 'C:\No Parent')" ] || { IE_WHY="something was made for the missing parent"; return 1; }
  ie_no_second_install
}

# A file where the directory should be counts as present; nothing can go under it.
case_file_as_directory() {
  local path
  path="$(ie_host 'C:\In Place')"
  echo "a file" >"$path"
  ie_failing_install 'C:\In Place' 0 || return 1
  ie_expect "the file in place" "$(cat "$path")" "a file"
}

# A file named VoConfig counts as the folder (bar 5); files 1 to 4 are written and the
# configuration fails: the bar ends at 90.
case_voconfig_file() {
  local dir
  dir="$(ie_host 'C:\Cfg File')"
  mkdir -p "$dir"
  echo "not a folder" >"$dir/VoConfig"
  ie_failing_install 'C:\Cfg File' 90 || return 1
  ie_check_files "$dir" Brindle32.dll VoVIP.dll Glint_install.exe Kelvora.exe || return 1
  ie_expect "VoConfig" "$(cat "$dir/VoConfig")" "not a folder"
}

# A read-only VoVIP.dll fails alone: the bar goes on to 95 and the other four are written.
case_readonly_dll() {
  local dir
  dir="$(ie_host 'C:\Read Only')"
  mkdir -p "$dir"
  echo "old dll" >"$dir/VoVIP.dll"
  chmod 444 "$dir/VoVIP.dll"
  ie_failing_install 'C:\Read Only' 95 || return 1
  ie_check_files "$dir" Brindle32.dll Glint_install.exe Kelvora.exe VoConfig/config.ini || return 1
  ie_expect "the read-only file" "$(cat "$dir/VoVIP.dll")" "old dll"
}

# An emptied field and "安  装": the warning, nothing written, the panel unchanged; a
# directory typed after it installs.
case_empty_refused() {
  local before after shot
  before="$(cd "$WINEPREFIX/drive_c" && ls -A; ls -A "$E2E_APP")"
  ie_start
  ie_click custom
  ie_set_dir "" || return 1
  ie_click install
  ie_box 10 || { IE_WHY="no warning for the empty directory"; return 1; }
  ie_expect "warning" "$IE_BOX" "警告|安装目录不能为空" || return 1
  ie_expect "warning icon" "$IE_ICON" "icon 1" || return 1
  ie_box_ok || return 1
  shot="$(ie_shot "warned")"
  after="$(cd "$WINEPREFIX/drive_c" && ls -A; ls -A "$E2E_APP")"
  ie_expect "entries on C: and beside setup.exe" "$after" "$before" || return 1
  ie_expect "field shown after the warning" "$(ie_dir_shown)" 1 || return 1
  # The bar's track has a light-grey left edge; the panel stays white there.
  ie_expect "no progress bar" "$(ie_px "$shot" 144 314)" "255 255 255" || return 1
  ie_set_dir 'C:\After Warning' || return 1
  ie_click install
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\After Warning')" "${IE_FILES[@]}"
}

# Blanks are not an empty text: no warning, the install runs and ends in its own message
# (which one depends on how the system treats a name of blanks).
case_blank_not_empty() {
  ie_start
  ie_click custom
  ie_set_dir '   ' || return 1
  ie_click install
  ie_box 60 || { IE_WHY="no message after installing into blanks"; return 1; }
  IE_NOTE="$IE_BOX"
  case "$IE_BOX" in
    "信息：|安装成功" | "信息：|$FAILED_TEXT") ;;
    *) IE_WHY="message '$IE_BOX'"; return 1 ;;
  esac
  ie_box_ok
}

ie_case missing_parent case_missing_parent
ie_case file_as_directory case_file_as_directory
ie_case voconfig_file case_voconfig_file
ie_case readonly_dll case_readonly_dll
ie_case empty_refused case_empty_refused
ie_case blank_not_empty case_blank_not_empty
ie_report
