#!/usr/bin/env bash
# An install ended at once (kill -9) at several moments, over an earlier install whose five
# files are all there: each time, every carried file's name holds either its earlier bytes
# or the whole carried file, never a part; besides the carried names at most one other
# file is left (the new file being written when the end came), and a later install over
# it succeeds.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init install_interrupted
ie_check_carried

dir="$WINEPREFIX/drive_c/Again"
ref="$E2E_DIR/old.stamp"
earlier="$E2E_DIR/earlier"

# An earlier install: every file present with bytes of its own, dated in the past.
put_earlier_install() {
  local name
  rm -rf "$dir"
  mkdir -p "$dir/VoConfig"
  for name in "${IE_FILES[@]}"; do
    mkdir -p "$(dirname "$earlier/$name")"
    printf 'earlier %s\n' "$name" >"$earlier/$name"
    cp "$earlier/$name" "$dir/$name"
  done
  touch -d '2020-01-01' "$ref" "$dir" "$dir/VoConfig" "${IE_FILES[@]/#/$dir/}"
}

# Each name holds its earlier bytes or the carried ones; at most one other entry.
check_names() {
  local name others
  IE_NOTE=""
  for name in "${IE_FILES[@]}"; do
    if cmp -s "$dir/$name" "$earlier/$name"; then
      IE_NOTE="$IE_NOTE ${name##*/}:old"
    elif cmp -s "$dir/$name" "$(ie_carried_file "$name")"; then
      IE_NOTE="$IE_NOTE ${name##*/}:new"
    else
      IE_WHY="$name holds neither its earlier nor the carried bytes ($(stat -c %s "$dir/$name" 2>/dev/null || echo no) bytes)"
      return 1
    fi
  done
  others="$( (ls -A "$dir"; ls -A "$dir/VoConfig") |
    grep -vxF -e VoConfig -e Brindle32.dll -e VoVIP.dll -e Glint_install.exe -e Kelvora.exe -e config.ini)"
  [ "$(grep -c . <<<"$others")" -le 1 ] || { IE_WHY="left besides the carried files: $others"; return 1; }
  IE_NOTE="${IE_NOTE# }${others:+; also $others}"
}

# Starts an install into $dir and ends setup.exe the moment <path> is newer than the stamp.
interrupt_when_changed() {
  local watched="$1" pid end x y
  put_earlier_install
  ie_start
  pid="$(pgrep -P "$E2E_SETUP_JOB" | head -n1)"
  [ -n "$pid" ] || { IE_WHY="no process of setup.exe"; return 1; }
  ie_click custom
  ie_set_dir 'C:\Again' || return 1
  read -r x y <<<"$(ie_centre install)"
  e2e_click "$IE_W" "$x" "$y"
  end=$((SECONDS + 30))
  until [ "$watched" -nt "$ref" ]; do
    [ $SECONDS -lt $end ] || { IE_WHY="$watched did not change within 30 s"; return 1; }
  done
  kill -9 "$pid"
  e2e_wait_exit 10 >/dev/null
  wineserver -k 2>/dev/null
  check_names
}

case_new_entry() { interrupt_when_changed "$dir"; }
case_brindle() { interrupt_when_changed "$dir/Brindle32.dll"; }
case_vovip() { interrupt_when_changed "$dir/VoVIP.dll"; }
case_glint() { interrupt_when_changed "$dir/Glint_install.exe"; }
case_kelvora() { interrupt_when_changed "$dir/Kelvora.exe"; }
case_config() { interrupt_when_changed "$dir/VoConfig"; }

# After an end in the middle, an install over what it left runs to its own message.
case_install_after() {
  interrupt_when_changed "$dir" || return 1
  local note="$IE_NOTE"
  rm -f "$E2E_DIR/setup.rc"
  ie_start
  ie_click custom
  ie_set_dir 'C:\Again' || return 1
  ie_click install
  ie_outcome "安装成功" 100 || return 1
  ie_check_files "$dir" "${IE_FILES[@]}" || return 1
  IE_NOTE="interrupted: $note; then installed"
}

ie_case new_entry case_new_entry
ie_case brindle_changed case_brindle
ie_case vovip_changed case_vovip
ie_case glint_changed case_glint
ie_case kelvora_changed case_kelvora
ie_case config_entry case_config
ie_case install_after case_install_after
ie_report
