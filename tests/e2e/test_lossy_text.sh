#!/usr/bin/env bash
# Characters that code page 936 lacks: the field's text keeps them unusable instead of
# mapping them to look-alikes. A typed "C:\Kvâ" ends in the failure message with nothing
# made in "C:\Kva" or anywhere else on C:; a browsed folder "0Kvâ" is no result, so the
# field keeps its text.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init lossy_text
ie_check_carried

case_typed_lossy() {
  local before
  before="$(cd "$WINEPREFIX/drive_c" && ls -A)"
  ie_start
  ie_click custom
  ie_set_dir 'C:\Kvâ' || return 1
  ie_click install
  ie_outcome 安装失败,请检查是否管理员启动 0 || return 1
  [ ! -e "$(ie_host 'C:\Kva')" ] || { IE_WHY="files went to C:\\Kva"; return 1; }
  ie_expect "entries on C:" "$(cd "$WINEPREFIX/drive_c" && ls -A)" "$before" || return 1
  ie_expect "desktop" "$(ie_desktop_links)" ""
}

case_browsed_lossy() {
  # "0" sorts it first on C:.
  mkdir -p "$WINEPREFIX/drive_c/0Kvâ"
  ie_start
  ie_click custom
  ie_browser_open || return 1
  ie_browser_pick "${IE_TREE_C_FIRST[@]}" || return 1
  ie_expect "text after choosing 0Kvâ" "$(ie_dir_text)" 'C:\VoVIP'
}

ie_case typed_lossy case_typed_lossy
ie_case browsed_lossy case_browsed_lossy
ie_report
