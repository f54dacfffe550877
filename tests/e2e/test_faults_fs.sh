#!/usr/bin/env bash
# Installs that the file system refuses part way: a drive that fills up during the carried
# files, a target held open without sharing by another program, a read-only mounted
# folder, a folder and a file that even root may not change (immutable). Each ends in the
# failure message with the bar at the last step that succeeded; what could be written is
# written and intact, a write cut short leaves nothing under the file's name, nothing else
# changes, and no shortcut is made.
# Wine runs as root here, so plain permissions deny nothing: the refusals come from a small
# tmpfs mapped as drive E:, a read-only bind mount and chattr +i. The mounts live in a
# private mount namespace that ends with the test. A case that this machine cannot set up
# shows as skipped.
# ctest-runs: disk_full locked_target readonly_mount immutable_folder immutable_file
set -u
if [ -z "${KV_FAULT_NS:-}" ] && [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  KV_FAULT_NS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
e2e_init "faults_fs${1:+_$1}"
fault_init
LOCK_EXE="$KV_BUILD/tests/e2e/fault_lock.exe"
can_mount=0
[ -n "${KV_FAULT_NS:-}" ] && can_mount=1
can_chattr=0
touch "$E2E_DIR/chattr.probe"
chattr +i "$E2E_DIR/chattr.probe" 2>/dev/null && { chattr -i "$E2E_DIR/chattr.probe"; can_chattr=1; }

# 26,000 kB of tmpfs: Brindle32.dll and VoVIP.dll fit; Glint_install.exe and Kelvora.exe do
# not, and their new files are removed, so no file is cut short under its name and the room
# they took comes back: config.ini is written, the bar ends at 95.
case_disk_full() {
  [ $can_mount = 1 ] || { ie_skip "no mount namespace"; return; }
  local small="$E2E_DIR/small"
  mkdir -p "$small"
  mount -t tmpfs -o size=26000k tmpfs "$small" || { ie_skip "tmpfs mount refused"; return; }
  fault_undo umount -l "$small"
  ln -sfn "$small" "$WINEPREFIX/dosdevices/e:"
  FAULT_EXTRA_ROOTS=("$small")
  fault_install 'E:\Kelvora' fail 95 "$small/Kelvora" || return 1
  ie_expect "written" "${IE_NOTE#*; }" "written: Brindle32.dll VoVIP.dll config.ini" || return 1
  ie_expect "entries left" "$(ls -A "$small/Kelvora" | tr '\n' ' ')" \
    "Brindle32.dll VoConfig VoVIP.dll " || return 1
}

# Another program holds VoVIP.dll open with no sharing: that step fails and leaves the file
# as it was; the steps after it still run (bar 95).
case_locked_target() {
  local dir="$WINEPREFIX/drive_c/Locked" i
  mkdir -p "$dir"
  printf 'in use by another program\n' >"$dir/VoVIP.dll"
  cp "$dir/VoVIP.dll" "$E2E_DIR/keep.orig"
  rm -f "$E2E_DIR/lock.ready"
  (cd "$E2E_DIR" && wine "$LOCK_EXE" 'C:\Locked\VoVIP.dll' "$(winepath -w "$E2E_DIR/lock.ready" 2>/dev/null)" 300 \
     </dev/null >/dev/null 2>&1 &)
  for i in $(seq 100); do [ -s "$E2E_DIR/lock.ready" ] && break; sleep 0.1; done
  [ -s "$E2E_DIR/lock.ready" ] || { IE_WHY="the file could not be locked"; return 1; }
  fault_install 'C:\Locked' fail 95 "$dir" keep:VoVIP.dll
}

# A folder on a read-only mount, "VoConfig" already in it: the bar gets 5, every write fails.
case_readonly_mount() {
  [ $can_mount = 1 ] || { ie_skip "no mount namespace"; return; }
  local src="$E2E_DIR/ro-src" dir="$WINEPREFIX/drive_c/ReadOnly"
  mkdir -p "$src/VoConfig" "$dir"
  mount --bind "$src" "$dir" && mount -o remount,bind,ro "$dir" || { ie_skip "bind mount refused"; return; }
  fault_undo umount -l "$dir"
  fault_install 'C:\ReadOnly' fail 5 "$dir" || return 1
  [ -z "$(ls -A "$src/VoConfig")" ] || { IE_WHY="a file got through the read-only mount"; return 1; }
}

# An immutable folder whose "VoConfig" is not: files 1 to 4 are refused, config.ini is
# written, so the bar ends at 95 in a failed run.
case_immutable_folder() {
  [ $can_chattr = 1 ] || { ie_skip "chattr +i not supported here"; return; }
  local dir="$WINEPREFIX/drive_c/Frozen"
  mkdir -p "$dir/VoConfig"
  chattr +i "$dir"
  fault_undo chattr -i "$dir"
  fault_install 'C:\Frozen' fail 95 "$dir" || return 1
  ie_expect "written" "$IE_NOTE" "fail, bar 95; written: config.ini"
}

# An immutable Kelvora.exe from an earlier install: that step fails, the file keeps its
# content, the others are written; no shortcut to it.
case_immutable_file() {
  [ $can_chattr = 1 ] || { ie_skip "chattr +i not supported here"; return; }
  local dir="$WINEPREFIX/drive_c/Pinned"
  mkdir -p "$dir"
  printf 'MZ an older Kelvora\n' >"$dir/Kelvora.exe"
  cp "$dir/Kelvora.exe" "$E2E_DIR/keep.orig"
  chattr +i "$dir/Kelvora.exe"
  fault_undo chattr -i "$dir/Kelvora.exe"
  fault_install 'C:\Pinned' fail 95 "$dir" keep:Kelvora.exe
}

# The cases named on the command line, or all of them.
read -r -a cases <<<"$(sed -n 's/^# ctest-runs: *//p' "$0")"
[ $# -eq 0 ] || cases=("$@")
for name in "${cases[@]}"; do
  declare -F "case_$name" >/dev/null || e2e_fail "no case $name"
  ie_case "$name" "case_$name"
done
ie_report
