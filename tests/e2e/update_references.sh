#!/usr/bin/env bash
# Writes the reference pictures of tests/e2e/reference/ again from the current build: the
# end-to-end tests that compare the window run once with KV_REF_UPDATE=1 (each writes the
# pictures it would compare with), then once more comparing, so that a look that does not
# come out the same twice is caught here. Only for an intended change of the look; commit
# the pictures in a commit of their own that says what changed and why.
#   tests/e2e/update_references.sh [build folder]     (default: build, holding win32/)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
tests=()
for t in "$here"/test_*.sh; do
  grep -q 'reference_lib.sh' "$t" && tests+=("$(basename "$t" .sh)")
done
pattern="^e2e\\.($(IFS='|'; echo "${tests[*]}"))\$"

rm -f "$here"/reference/*.png
echo "== writing the references: ${tests[*]}"
KV_REF_UPDATE=1 ctest --test-dir "$build/win32" -R "$pattern" --output-on-failure -j 4 ||
  { echo "a test failed while writing; the references are incomplete" >&2; exit 1; }
echo "== comparing with them"
ctest --test-dir "$build/win32" -R "$pattern" --output-on-failure -j 4 ||
  { echo "a second run does not match the pictures just written" >&2; exit 1; }
git -C "$here" status --short -- reference
