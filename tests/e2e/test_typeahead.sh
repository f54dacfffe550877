#!/usr/bin/env bash
# Keys pressed while the files are written (Return, Space, Escape, Alt+F4, sent right
# after the click that starts the install, within its 100 ms pause) are dropped: the
# "安装成功" or failure box still waits for its own OK afterwards and the window stays.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init typeahead
ie_check_carried

# Clicks <unit> and types the keys in the same xdotool call, so they arrive during the
# install; then the box must still be open 2 s after it appeared.
ie_click_and_type() {
  local x y
  read -r x y <<<"$(ie_centre "$1")"
  xdotool mousemove --sync $(($(cut -f6 <<<"$IE_W") + x)) $(($(cut -f7 <<<"$IE_W") + y)) \
    click 1 key --delay 5 Return space Escape alt+F4 Return
}

ie_box_stays() {
  ie_box 60 || { IE_WHY="no message box after the install (closed unseen?)"; return 1; }
  sleep 2
  ie_expect "box 2 s later" "$(ie_box_now)" "$IE_BOX" || return 1
  e2e_setup_running || { IE_WHY="setup.exe ended"; return 1; }
  ie_outcome "$1" "$2"
}

case_success() {
  ie_start
  ie_click_and_type quick
  ie_box_stays 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\VoVIP')" "${IE_FILES[@]}"
}

# A file named VoConfig fails the install at its last step, after the four program files
# are written: the keys arrive long before the failure box, even on a loaded machine.
case_failure() {
  ie_start
  mkdir -p "$(ie_host 'C:\KvTypeahead')"
  echo "not a folder" >"$(ie_host 'C:\KvTypeahead')/VoConfig"
  ie_click custom
  ie_set_dir 'C:\KvTypeahead' || return 1
  ie_click_and_type install
  ie_box_stays 安装失败,请检查是否管理员启动 90
}

ie_case success case_success
ie_case failure case_failure
ie_report
