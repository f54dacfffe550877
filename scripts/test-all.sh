#!/usr/bin/env bash
# Runs every test tier: native tests, then the Win32 and end-to-end tests under Wine.
# The Win32 tier runs on its own virtual display; end-to-end tests start their own.
# ctest's summary of the last tier is the closing line.
set -uo pipefail
build="${1:?build folder}"
jobs="$(nproc)"

echo "== native tests"
if ! ctest --test-dir "$build/host" --output-on-failure -j "$jobs"; then
  echo "native tests failed"
  exit 1
fi

echo "== Win32 and end-to-end tests under Wine"
# Xvfb picks a free display itself and writes its number to fd 3.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$display_file")"
ctest --test-dir "$build/win32" --output-on-failure -j "$jobs" --timeout 600
