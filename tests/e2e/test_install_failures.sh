#!/usr/bin/env bash
# The empty directory that is refused: an emptied field gives the warning and writes
# nothing. The installs that fail are rows of the fault table (tools/fault_paths.sh).
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init install_failures
ie_check_carried

# An emptied field and "安  装": the warning, nothing written, the panel unchanged; a
# directory typed after it installs.
case_empty_refused() {
  local before after shot
  ie_start
  before="$(cd "$WINEPREFIX/drive_c" && ls -A; ls -A "$E2E_APP")"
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

ie_case empty_refused case_empty_refused
ie_report
