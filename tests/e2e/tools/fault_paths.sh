# Bad and failing directory texts, typed into the directory field of a custom install. The
# program tests nothing of the text but emptiness: each text goes to the file operations
# as it stands, so each case ends in the message that those operations' results give. The
# table says which one, the bar's position, where the files may land (C:/... a folder of
# the prefix's C: drive, APP/... one beside setup.exe, "-" nowhere) and what is made before
# the start: "C:/x/" a folder, "C:/x" a file, "ro:C:/x" a read-only file; a file made
# before keeps its content. Columns after the text are apart by two blanks or more (a
# folder name may hold one). test_faults_paths.sh runs a slice of it, so slices run in
# parallel.
#
# Two rows pin what Wine does where Windows may part from it:
# - blanks_only: Wine makes no folder named by blanks, so every step fails, nothing is
#   written and the bar stays at 0. Windows drops the trailing blanks of a path's last
#   name, so it makes no such folder either, and the files' paths that lead through one
#   fail as well.
# - stream_colon: Wine takes the colon as part of the folder's name and installs there.
#   Windows refuses a colon in a folder name ("KvStream:alt" names a stream of
#   "KvStream"), so there every step fails.
#   name             text                                 result bar  folder             made before
FAULT_PATH_CASES="
blanks_only      |   |                                       fail   0    -                  -
relative         |Kv Relative|                               ok     100  APP/Kv Relative    -
trailing_slash   |C:\\KvTrail\\|                             ok     100  C:/KvTrail         -
over_260         |C:\\$(printf 'L%.0s' $(seq 270))|          fail   0    -                  -
near_260         |C:\\$(printf 'N%.0s' $(seq 241))|          fail   90   C:/$(printf 'N%.0s' $(seq 241))  -
device_name      |C:\\NUL|                                   fail   0    -                  -
device_relative  |COM1|                                      fail   0    -                  -
bad_characters   |C:\\Kv<a>|b\"c|                            fail   0    -                  -
wildcard         |C:\\win*|                                  fail   0    -                  -
missing_drive    |Q:\\VoVIP|                                 fail   0    -                  -
missing_parent   |C:\\No Parent\\VoVIP|                      fail   0    -                  -
through_file     |C:\\plain.txt\\VoVIP|                      fail   0    -                  C:/plain.txt
file_as_folder   |C:\\In Place|                              fail   0    -                  C:/In Place
voconfig_file    |C:\\Cfg File|                              fail   90   C:/Cfg File        C:/Cfg File/VoConfig
readonly_dll     |C:\\Read Only|                             fail   95   C:/Read Only       ro:C:/Read Only/VoVIP.dll
unc_like         |\\\\kvserver\\share\\VoVIP|                fail   0    -                  -
dot_segments     |C:\\NoSuch\\..\\KvDots|                    ok     100  C:/KvDots          -
above_root       |C:\\..\\..\\KvRoot|                        ok     100  C:/KvRoot          -
stream_colon     |C:\\KvStream:alt|                          ok     100  C:/KvStream:alt    -
trail_byte_5c    |C:\\俓嘰\\表|                               ok     100  C:/俓嘰/表          C:/俓嘰/
"

# Checks of their own that some rows add to the table's.
# After a failed install no install button is left: no second install can start.
fault_path_then_missing_parent() { ie_no_second_install; }
# VoConfig as a file counts as the folder; only the configuration fails.
fault_path_then_voconfig_file() {
  ie_check_files "$FAULT_CASE_DIR" Brindle32.dll VoVIP.dll Glint_install.exe Kelvora.exe
}
# The read-only file fails alone.
fault_path_then_readonly_dll() {
  ie_check_files "$FAULT_CASE_DIR" Brindle32.dll Glint_install.exe Kelvora.exe \
    VoConfig/config.ini
}

fault_path_host() {
  case "$1" in
    -) echo - ;;
    C:/*) echo "$WINEPREFIX/drive_c/${1#C:/}" ;;
    APP) echo "$E2E_APP" ;;
    APP/*) echo "$E2E_APP/${1#APP/}" ;;
  esac
}

# fault_paths_run <slice> <slices>
fault_paths_run() {
  local slice="$1" slices="$2" i=0 line name text want bar folder made
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    i=$((i + 1))
    [ $(((i - 1) % slices + 1)) = "$slice" ] || continue
    name="${line%% *}"
    text="${line#*|}"
    text="${text%|*}"
    IFS=$'\t' read -r want bar folder made <<<"$(sed -E 's/^ +//; s/ {2,}/\t/g' <<<"${line##*|}")"
    FAULT_CASE_TEXT="$text" FAULT_CASE_WANT="$want" FAULT_CASE_BAR="$bar"
    FAULT_CASE_DIR="$(fault_path_host "$folder")" FAULT_CASE_MADE="$made"
    ie_case "$name" fault_path_case
  done <<<"$FAULT_PATH_CASES"
  ie_report
}

fault_path_case() {
  local made="-" readonly=0 extra=""
  case "$FAULT_CASE_MADE" in
    -) ;;
    ro:*) made="$(fault_path_host "${FAULT_CASE_MADE#ro:}")" readonly=1 ;;
    *) made="$(fault_path_host "$FAULT_CASE_MADE")" ;;
  esac
  case "$made" in
    -) ;;
    */) mkdir -p "$made" ;;
    *)
      mkdir -p "$(dirname "$made")"
      printf 'a plain file\n' >"$made"
      [ $readonly = 0 ] || chmod 444 "$made"
      cp "$made" "$E2E_DIR/made.orig"
      # A carried name in the folder: the file must keep its content there.
      if [ "$FAULT_CASE_DIR" != - ] && [ "${made#"$FAULT_CASE_DIR"/}" != "$made" ]; then
        extra="keep:${made#"$FAULT_CASE_DIR"/}"
        cp "$made" "$E2E_DIR/keep.orig"
      fi
      ;;
  esac
  fault_install "$FAULT_CASE_TEXT" "$FAULT_CASE_WANT" "$FAULT_CASE_BAR" "$FAULT_CASE_DIR" \
    ${extra:+"$extra"} || return 1
  case "$made" in
    - | */) ;;
    *) cmp -s "$made" "$E2E_DIR/made.orig" || { IE_WHY="$made lost its content"; return 1; } ;;
  esac
  if declare -F "fault_path_then_$IE_CASE" >/dev/null; then
    "fault_path_then_$IE_CASE"
  fi
}
