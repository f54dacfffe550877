#!/usr/bin/env bash
# A desktop folder whose Windows path holds a dot. Under Wine the desktop is
# C:\users\<user>\Desktop, so the prefix is made for the user "kv.tester" (the host path
# behind it does not reach the program). The link path then holds a "." and the shortcut
# file is "Kelvora" with no ".lnk"; it is still a shell link to the installed program.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
export USER=kv.tester LOGNAME=kv.tester
e2e_init install_desktop
ie_check_carried

case_dotted_desktop() {
  ie_start
  ie_click quick
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\VoVIP')" "${IE_FILES[@]}" || return 1
  ie_expect "desktop path" "$(ie_desktop_win)" 'C:\users\kv.tester\Desktop' || return 1
  ie_expect "desktop" "$(ie_desktop_links)" Kelvora || return 1
  ie_expect "shortcut target" "$(e2e_link_target "$(ie_desktop_win)\\Kelvora")" \
    'C:\VoVIP\Kelvora.exe'
}

ie_case dotted_desktop case_dotted_desktop
ie_report
