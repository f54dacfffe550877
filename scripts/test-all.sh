#!/usr/bin/env bash
# Runs every test tier in one ctest run over both builds: the native tests (<build>/host),
# the Win32 tests under Wine on a virtual display, and the end-to-end tests (each starts its
# own display). A tier that fails stops no other. After ctest's output comes one line per
# tier, then ctest's summary line ("N% tests passed, M tests failed out of K") as the last
# line: CI reads it. The exit status is non-zero when a test failed, when a tier ran no
# test, or when the virtual display did not start.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
jobs="$(nproc)"
. "$here/xvfb.sh"

work="$build/test-all"
rm -rf "$work"
mkdir -p "$work"
# A test project made of both builds, so that one ctest run and its summary cover all.
printf 'subdirs("%s" "%s")\n' "$build/host" "$build/win32" >"$work/CTestTestfile.cmake"

status=0
if ! xvfb_start "$work/xvfb"; then
  echo "test-all: NO VIRTUAL DISPLAY: the Win32 tests that open windows fail without one" >&2
  status=1
fi
trap xvfb_stop EXIT

ctest --test-dir "$work" --output-on-failure --no-tests=error -j "$jobs" --timeout 600 2>&1 |
  tee "$work/ctest.log"
[ "${PIPESTATUS[0]}" = 0 ] || status=1

# One line per tier from ctest's result lines: the host build's tests are native, the
# e2e.* tests end-to-end, the rest of the win32 build's tests Win32.
ctest --test-dir "$build/host" -N 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p' >"$work/native.lst"
echo
echo "== tiers"
awk -v native="$work/native.lst" '
  BEGIN { while ((getline name < native) > 0) is_native[name] = 1 }
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    line = $0
    sub(/^.*Test +#[0-9]+: /, "", line)
    split(line, word, " ")
    tier = (word[1] in is_native) ? "native" : (word[1] ~ /^e2e\./) ? "e2e" : "win32"
    if (line ~ /\*\*\*Skipped/ || line ~ /\*\*\*Not Run \(Disabled\)/) skipped[tier]++
    else if (line ~ / Passed /) passed[tier]++
    else failed[tier]++
  }
  END {
    split("native win32 e2e", tiers, " ")
    for (i = 1; i <= 3; i++) {
      t = tiers[i]
      n = passed[t] + failed[t] + skipped[t]
      printf "%-7s %s\n", t, n == 0 ? "NO TESTS RAN" : sprintf("%d passed, %d failed, %d skipped", \
        passed[t], failed[t], skipped[t])
      if (n == 0 || failed[t] > 0) bad = 1
    }
    exit bad
  }' "$work/ctest.log" || status=1

# ctest's own summary line closes the output.
summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$work/ctest.log" | tail -n1)"
if [ -n "$summary" ]; then
  echo
  echo "$summary"
fi
exit $status
