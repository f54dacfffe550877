#!/usr/bin/env bash
# A desktop folder with a long path: the prefix is made for a user of 230 letters, so the
# desktop is C:\users\<230 letters>\Desktop and the link path (that folder, a backslash and
# "Kelvora") is exactly 255 bytes: with ".lnk" it still fits in 260, so the shortcut is
# made as usual.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
USER="$(printf 'k%.0s' $(seq 230))"
export USER LOGNAME="$USER"
e2e_init faults_desktop_255
fault_init

case_long_desktop() {
  local link_path
  link_path="$(ie_desktop_win)\\Kelvora"
  ie_expect "link path length" "${#link_path}" 255 || return 1
  mkdir -p "$(e2e_desktop)"
  fault_install - ok 100 "$WINEPREFIX/drive_c/VoVIP"
}

ie_case desktop_link_255 case_long_desktop
ie_report
