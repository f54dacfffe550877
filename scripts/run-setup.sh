#!/usr/bin/env bash
# Starts setup.exe under Wine in the project's own prefix (build/wine-run). Without a
# display it starts a virtual one and says how to look at the window.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exe="$(readlink -f "${1:?setup.exe}")"  # Wine wants an absolute prefix path
. "$here/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  . "$here/xvfb.sh"
  xvfb_start "$(mktemp -d)" || exit 1
  echo "No display was set: setup.exe runs on the virtual display $DISPLAY."
  echo "Look at it with:  DISPLAY=$DISPLAY import -window root setup.png"
  echo "or attach a viewer (x11vnc -display $DISPLAY) and click as usual."
fi
wine_env_init "$(dirname "$exe")/../../wine-run"
cd "$(dirname "$exe")"
exec wine "$exe"
