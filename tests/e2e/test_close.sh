#!/usr/bin/env bash
# Closing by the close caption button right after the start: the window's event 0
# routine ran once, the exit routine runs once, nothing is written, exit code 0.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The build of setup.exe that records the runtime's calls into its routines.
export KV_SETUP_EXE="$KV_BUILD/installer/setup_traced.exe"
. "$here/lib.sh"
e2e_init close

trace="$E2E_DIR/trace.txt"
export KV_CALL_TRACE="Z:$(tr / '\\' <<<"$trace")"
e2e_start_setup
line="$(e2e_wait_window setup.exe 40)" || e2e_fail "no setup window within 40 s"
sleep 1
# The close button: the rightmost square of the caption strip.
read -r l t w h <<<"$(e2e_rect CloseButton)"
e2e_click "$line" $((l + w / 2)) $((t + h / 2))
rc="$(e2e_wait_exit 20)" || e2e_fail "setup.exe still runs 20 s after the close button"
[ "$rc" = 0 ] || e2e_fail "exit code $rc, want 0"

want=$'event 52010001 06010000 0 0\nexit 0'
got="$(cat "$trace" 2>/dev/null)"
[ "$got" = "$want" ] || e2e_fail "routine calls: '$got', want '$want'"
extra="$(ls -A "$E2E_APP" | grep -vx setup.exe)"
[ -z "$extra" ] || e2e_fail "files appeared beside setup.exe: $extra"
[ ! -e "$(e2e_desktop)/Kelvora.lnk" ] || e2e_fail "a shortcut was made"
echo "closed: exit 0, event 0 and exit routine once each"
