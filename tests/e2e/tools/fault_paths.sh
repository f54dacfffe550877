# Bad directory texts, typed into the directory field of a custom install. The program
# tests nothing of the text but emptiness: each text goes to the file operations as it
# stands, so each case ends in the message that those operations' results give. The table
# says which one, and where the files may land (C:/... a folder of the prefix's C: drive,
# APP/... one beside setup.exe, "-" nowhere). test_faults_paths<N>.sh runs slice N of it,
# so the slices run in parallel.
# Under Wine a colon inside a folder name is taken as part of the name (Windows refuses it):
# stream_colon accepts either result as long as the files land in that folder.
#   name             text                                 result bar  folder            made before
FAULT_PATH_CASES="
blanks_only      |   |                                       either -    APP               -
relative         |Kv Relative|                               ok     100  APP/Kv Relative   -
trailing_slash   |C:\\KvTrail\\|                             ok     100  C:/KvTrail        -
over_260         |C:\\$(printf 'L%.0s' $(seq 270))|          fail   0    -                 -
near_260         |C:\\$(printf 'N%.0s' $(seq 241))|          fail   90   C:/$(printf 'N%.0s' $(seq 241)) -
device_name      |C:\\NUL|                                   fail   0    -                 -
device_relative  |COM1|                                      fail   0    -                 -
bad_characters   |C:\\Kv<a>|b\"c|                            fail   0    -                 -
wildcard         |C:\\win*|                                  fail   0    -                 -
missing_drive    |Q:\\VoVIP|                                 fail   0    -                 -
through_file     |C:\\plain.txt\\VoVIP|                      fail   0    -                 C:/plain.txt
unc_like         |\\\\kvserver\\share\\VoVIP|                fail   0    -                 -
dot_segments     |C:\\NoSuch\\..\\KvDots|                    ok     100  C:/KvDots         -
above_root       |C:\\..\\..\\KvRoot|                        ok     100  C:/KvRoot         -
stream_colon     |C:\\KvStream:alt|                          either -    C:/KvStream:alt   -
trail_byte_5c    |C:\\俓嘰\\表|                               ok     100  C:/俓嘰/表       C:/俓嘰/
"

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
  local slice="$1" slices="$2" i=0 line name text rest want bar folder made
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    i=$((i + 1))
    [ $(((i - 1) % slices + 1)) = "$slice" ] || continue
    name="$(sed 's/ *|.*//' <<<"$line")"
    text="${line#*|}"
    text="${text%|*}"
    rest="${line##*|}"
    read -r want bar _ <<<"$rest"
    # A folder name may hold blanks: it is what lies between the bar and the last column.
    folder="$(sed -E 's/^ *[a-z]+ +[-0-9]+ +//; s/ +[^ ]+ *$//' <<<"$rest")"
    made="$(awk '{ print $NF }' <<<"$rest")"
    FAULT_CASE_TEXT="$text" FAULT_CASE_WANT="$want" FAULT_CASE_BAR="$bar"
    FAULT_CASE_DIR="$(fault_path_host "$folder")" FAULT_CASE_MADE="$made"
    ie_case "$name" fault_path_case
  done <<<"$FAULT_PATH_CASES"
  ie_report
}

fault_path_case() {
  local made
  if [ "$FAULT_CASE_MADE" != - ]; then
    made="$(fault_path_host "$FAULT_CASE_MADE")"
    case "$made" in
      */) mkdir -p "$made" ;;
      *) mkdir -p "$(dirname "$made")"; printf 'a plain file\n' >"$made" ;;
    esac
  fi
  fault_install "$FAULT_CASE_TEXT" "$FAULT_CASE_WANT" "$FAULT_CASE_BAR" "$FAULT_CASE_DIR"
}
