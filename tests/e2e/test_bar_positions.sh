#!/usr/bin/env bash
# The progress bar at every position an install can leave it at: after a failure it keeps
# the position of the last step that succeeded, filled from the left. Folders in the
# target where files should go make exactly the later steps fail (a quick install into the
# preset C:\VoVIP); after the failure message the window matches its reference picture.
# The full bar of a successful install is test_panel_states.sh's "installed".
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/reference_lib.sh"
e2e_init bar_positions
ie_check_carried

FAILED_TEXT="安装失败,请检查是否管理员启动"

# bar_case <position> <blocked...>: the blocked names are folders in C:\VoVIP ("VoVIP" as
# a whole: a plain file in its place, so that not even VoConfig can be made).
bar_case() {
  local bar="$1" dir name
  shift
  dir="$(ie_host 'C:\VoVIP')"
  rm -rf "$dir"
  if [ "$1" = VoVIP ]; then
    echo "a file" >"$dir"
  else
    for name in "$@"; do mkdir -p "$dir/$name"; done
  fi
  ie_start
  ie_click quick
  ie_box 60 || { IE_WHY="no message box after the install"; return 1; }
  ie_expect "message" "$IE_BOX" "信息：|$FAILED_TEXT" || return 1
  ie_box_ok || return 1
  ie_park
  ie_expect "bar" "$(ie_bar "$(ie_shot "screen-bar-$bar")")" "$bar" || return 1
  ref_check "bar-$bar"
}

case_0() { bar_case 0 VoVIP; }
case_5() { bar_case 5 Brindle32.dll VoVIP.dll Glint_install.exe Kelvora.exe VoConfig/config.ini; }
case_40() { bar_case 40 VoVIP.dll Glint_install.exe Kelvora.exe VoConfig/config.ini; }
case_60() { bar_case 60 Glint_install.exe Kelvora.exe VoConfig/config.ini; }
case_80() { bar_case 80 Kelvora.exe VoConfig/config.ini; }
case_90() { bar_case 90 VoConfig/config.ini; }
case_95() { bar_case 95 Brindle32.dll; }

for bar in 0 5 40 60 80 90 95; do
  ie_case "bar_$bar" "case_$bar"
done
ie_report
