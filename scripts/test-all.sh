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
display_num=$(( 90 + RANDOM % 400 ))
Xvfb ":$display_num" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null' EXIT
export DISPLAY=":$display_num"
sleep 1
ctest --test-dir "$build/win32" --output-on-failure -j "$jobs" --timeout 600
