#!/usr/bin/env bash
# A desktop folder with a long path: the prefix is made for a user of 240 letters, so the
# desktop is C:\users\<240 letters>\Desktop and the link path (that folder, a backslash and
# "Kelvora") is 265 bytes, over the 255 that leave room for ".lnk" in 260: the install
# still ends in success (the shortcut's result is not examined), without a crash, and the
# desktop holds no shortcut or a whole "Kelvora.lnk", never a cut name.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
USER="$(printf 'k%.0s' $(seq 240))"
export USER LOGNAME="$USER"
e2e_init faults_desktop_long
fault_init

case_long_desktop() {
  local link_path
  link_path="$(ie_desktop_win)\\Kelvora"
  ie_expect "link path length" "${#link_path}" 265 || return 1
  mkdir -p "$(e2e_desktop)"
  fault_install - ok 100 "$WINEPREFIX/drive_c/VoVIP" link-optional
}

ie_case desktop_link_265 case_long_desktop
ie_report
