#!/usr/bin/env bash
# Bad directory texts typed into the field: slice 1 of 3 of the table in tools/fault_paths.sh.
# Each ends in the message the file operations' results give, writes nowhere but the
# folder the text names, and leaves every written file intact.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/tools/fault_lib.sh"
. "$here/tools/fault_paths.sh"
e2e_init faults_paths1
fault_init
fault_paths_run 1 3
