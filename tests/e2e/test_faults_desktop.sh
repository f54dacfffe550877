#!/usr/bin/env bash
# A desktop folder with a long path. The argument is the length of the link path (the
# desktop folder, a backslash and "Kelvora"): the prefix is made for a user of that many
# letters less 25, so the desktop is C:\users\<letters>\Desktop.
#   255: with ".lnk" the link still fits in 260 bytes, so the shortcut is made as usual.
#   265: over the 255 that leave room for ".lnk": the program refuses the link path, the
#        install still ends in success (the shortcut's result is not examined) without a
#        crash, and the desktop holds no shortcut, nor any cut name.
# ctest-runs: 255 265
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
length="${1:-255}"
[[ "$length" =~ ^[0-9]+$ ]] && [ "$length" -gt 25 ] || e2e_fail "no link path length: $length"
USER="$(printf 'k%.0s' $(seq $((length - 25))))"
export USER LOGNAME="$USER"
e2e_init "faults_desktop_$length"
fault_init

case_long_desktop() {
  local link_path
  link_path="$(ie_desktop_win)\\Kelvora"
  ie_expect "link path length" "${#link_path}" "$length" || return 1
  mkdir -p "$(e2e_desktop)"
  if [ "$length" -le 255 ]; then
    fault_install - ok 100 "$WINEPREFIX/drive_c/VoVIP"
  else
    fault_install - ok 100 "$WINEPREFIX/drive_c/VoVIP" no-link
  fi
}

ie_case "desktop_link_$length" case_long_desktop
ie_report
