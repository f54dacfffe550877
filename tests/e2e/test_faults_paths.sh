#!/usr/bin/env bash
# Bad and failing directory texts typed into the field: the table in tools/fault_paths.sh,
# one slice of it per run (the argument: its number among the words of the ctest-runs line;
# none: the whole table). Each ends in the message the file operations' results give,
# writes nowhere but the folder the text names, and leaves every written file intact.
# ctest-runs: 1 2 3
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
. "$here/tools/fault_paths.sh"
read -r -a slices <<<"$(sed -n 's/^# ctest-runs: *//p' "$0")"
slice="${1:-}"
if [ -n "$slice" ]; then
  [[ "$slice" =~ ^[0-9]+$ ]] && [ "$slice" -ge 1 ] && [ "$slice" -le ${#slices[@]} ] ||
    e2e_fail "no slice $slice of ${#slices[@]}"
fi
e2e_init "faults_paths$slice"
fault_init
if [ -n "$slice" ]; then
  fault_paths_run "$slice" ${#slices[@]}
else
  fault_paths_run 1 1
fi
