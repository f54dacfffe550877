#!/usr/bin/env bash
# A setup.exe variant whose config.ini block says 300 bytes where the constants segment
# holds 43 and then only its last texts: the block would run past the end of the segment,
# so it is not written. That step fails: the failure message, the bar at 90 from the step
# before, config.ini absent; the four program files are written intact.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
e2e_init bad_constants
fault_init

variant="$E2E_DIR/variant.exe"
python3 "$here/patch_setup.py" "$E2E_SETUP_EXE" "$variant" block-length '\VoConfig\config.ini' 300 \
  >/dev/null || e2e_fail "cannot patch setup.exe"
E2E_SETUP_EXE="$variant"

case_block_past_segment() {
  local dir="$WINEPREFIX/drive_c/Consts"
  fault_install 'C:\Consts' fail 90 "$dir" || return 1
  ie_expect "written" "${IE_NOTE#*; }" \
    "written: Brindle32.dll VoVIP.dll Glint_install.exe Kelvora.exe" || return 1
  ie_expect "VoConfig" "$(ls -A "$dir/VoConfig")" "" || return 1
}

ie_case block_past_segment case_block_past_segment
ie_report
