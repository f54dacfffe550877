#!/usr/bin/env bash
# Starts setup.exe under Wine in the project's own prefix (build/wine-run). Without a
# display it starts a virtual one and says how to look at the window.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exe="${1:?setup.exe}"
. "$here/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$display_file")"
  echo "No display was set: setup.exe runs on the virtual display $DISPLAY."
  echo "Look at it with:  DISPLAY=$DISPLAY import -window root setup.png"
  echo "or attach a viewer (x11vnc -display $DISPLAY) and click as usual."
fi
wine_env_init "$(dirname "$exe")/../../wine-run"
cd "$(dirname "$exe")"
exec wine "$exe"
