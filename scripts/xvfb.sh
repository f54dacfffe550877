# Sourced by everything that needs a virtual display (the run command, the test tiers, the
# end-to-end tests, the benchmarks).
#   xvfb_start <dir>   starts Xvfb on a free display (1280x1024x24, no TCP), waits until it
#                      serves, exports DISPLAY and sets XVFB_PID; <dir> gets its files (the
#                      display number, Xvfb's own log). When it does not start within 10 s it
#                      says so on stderr with the tail of Xvfb's log, and returns 1.
#   xvfb_stop          ends the display that xvfb_start started.
XVFB_PID=""

xvfb_start() {
  local dir="${1:?folder for the display files}" i
  local number="$dir/display" log="$dir/xvfb.log"
  mkdir -p "$dir"
  : >"$number"
  # Xvfb picks a free display itself and writes its number to fd 3 once it takes clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>"$log" &
  XVFB_PID=$!
  for i in $(seq 100); do
    [ -s "$number" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$number" ]; then
    local why="ended"
    if ! command -v Xvfb >/dev/null; then
      why="is not installed"
    elif kill -0 "$XVFB_PID" 2>/dev/null; then
      why="gave no display within 10 s"
    fi
    echo "The virtual display did not start: Xvfb $why." >&2
    tail -n 5 "$log" 2>/dev/null | sed 's/^/  Xvfb: /' >&2
    xvfb_stop
    return 1
  fi
  export DISPLAY=":$(head -n1 "$number")"
}

xvfb_stop() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
  return 0
}
