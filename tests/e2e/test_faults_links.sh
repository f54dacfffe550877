#!/usr/bin/env bash
# Targets that are not plain files of their own. A symbolic link and a hard link under a
# carried file's name are replaced by the new file: what they pointed at, outside the
# directory, stays as it was, and the install succeeds. A FIFO and a link to a device
# under a carried file's name are refused at once (the result box comes within seconds,
# nothing waits on them): those steps fail, the others are written. Nothing but the
# carried files is left in the directory.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
e2e_init faults_links
fault_init
outside="$E2E_DIR/outside"
mkdir -p "$outside"

# The entries of a folder, one line, sorted.
entries() { ls -A "$1" | LC_ALL=C sort | tr '\n' ' '; }

case_links() {
  local dir="$WINEPREFIX/drive_c/Linked"
  mkdir -p "$dir"
  printf 'a file elsewhere\n' >"$outside/symlinked.dll"
  printf 'another file elsewhere\n' >"$outside/hardlinked.dll"
  cp "$outside/symlinked.dll" "$E2E_DIR/symlinked.orig"
  cp "$outside/hardlinked.dll" "$E2E_DIR/hardlinked.orig"
  ln -s "$outside/symlinked.dll" "$dir/Brindle32.dll"
  ln "$outside/hardlinked.dll" "$dir/VoVIP.dll"
  ln -s "$outside/nothing-here.exe" "$dir/Kelvora.exe"
  fault_install 'C:\Linked' ok 100 "$dir" || return 1
  cmp -s "$outside/symlinked.dll" "$E2E_DIR/symlinked.orig" ||
    { IE_WHY="the symbolic link's file was written through"; return 1; }
  cmp -s "$outside/hardlinked.dll" "$E2E_DIR/hardlinked.orig" ||
    { IE_WHY="the hard link's file was written through"; return 1; }
  [ ! -e "$outside/nothing-here.exe" ] || { IE_WHY="the dangling link was followed"; return 1; }
  [ ! -L "$dir/Brindle32.dll" ] && [ ! -L "$dir/Kelvora.exe" ] &&
    [ "$(stat -c %h "$dir/VoVIP.dll")" = 1 ] || { IE_WHY="a link is still in place"; return 1; }
  ie_expect "entries" "$(entries "$dir")" \
    "Brindle32.dll Glint_install.exe Kelvora.exe VoConfig VoVIP.dll " || return 1
}

case_fifo_and_device() {
  local dir="$WINEPREFIX/drive_c/Pipes" t0
  mkdir -p "$dir"
  mkfifo "$dir/Glint_install.exe"
  ln -s /dev/null "$dir/Kelvora.exe"
  t0=$SECONDS
  fault_install 'C:\Pipes' fail 95 "$dir" || return 1
  [ $((SECONDS - t0)) -le 30 ] || { IE_WHY="the result came after $((SECONDS - t0)) s"; return 1; }
  ie_expect "written" "${IE_NOTE#*; }" "written: Brindle32.dll VoVIP.dll config.ini" || return 1
  [ -p "$dir/Glint_install.exe" ] || { IE_WHY="the FIFO is gone"; return 1; }
  ie_expect "entries" "$(entries "$dir")" \
    "Brindle32.dll Glint_install.exe Kelvora.exe VoConfig VoVIP.dll " || return 1
}

ie_case links case_links
ie_case fifo_and_device case_fifo_and_device
ie_report
