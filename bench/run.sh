#!/usr/bin/env bash
# Benchmark of setup.exe under Wine on a private virtual display. Prints medians of several
# runs and ratios measured side by side in the same run, round by round:
#   install   click on "极速安装" until the result box is seen, less the install's fixed
#             100 ms wait; against cp of the same five files into a fresh folder of the same
#             file system, and against NSIS 3.08 installers of the same files run silently
#             under the same Wine (default compression, and SetCompress off)
#             and against its floor: floor_install, which carries the same data and on
#             the same click makes only the install's Win32 calls (five WriteFiles from
#             the mapped image, the shell link, the task-modal box)
#   start-up  process start until the window is seen drawn (a pixel of its blue skin);
#             against a minimal Win32 program that opens one window of the same size, and
#             against its floor: floor_startup, which carries the same data, starts GDI+
#             and draws the template's 33 pictures decoded from memory
#   memory    anonymous memory of setup.exe's Wine process before and after the install, and
#             whether the image is mapped from its file
# The figures are a report, not a test: nothing here fails on a missed goal.
#   bench/run.sh <build dir>      (the folder holding host/ and win32/; KV_BENCH_RUNS=5)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
build="$(cd "${1:?build dir}" && pwd)"
win32="$build/win32"
runs="${KV_BENCH_RUNS:-5}"
. "$here/lib.sh"

# Where the setup window is: its class, size, a point of the blue skin, and the middle of
# "极速安装" (its rectangle from the build's window_geometry.txt).
window_class=KvSkinHost
window_w=694
window_h=410
skin_point=(20 100)
skin_rgb=0088ff
quick_install=($(awk '$1 == "QuickInstallButton" { print $2 + int($4 / 2), $3 + int($5 / 2) }' \
  "$win32/generated/window_geometry.txt"))
fixed_wait_ms=100

setup_exe="$win32/installer/setup.exe"
probe="$win32/tests/e2e/probe.exe"
minimal="$win32/bench/minimal_window.exe"
floor_install="$win32/bench/floor_install.exe"
floor_startup="$win32/bench/floor_startup.exe"
for f in "$setup_exe" "$probe" "$minimal" "$floor_install" "$floor_startup"; do
  [ -f "$f" ] || { echo "bench: $f is missing; build first (./dev.sh build)" >&2; exit 1; }
done

bench_carried "$win32" "$source_dir" || exit 1
carried=("${BENCH_CARRIED[@]}")
carried_dir="$(dirname "${carried[0]}")"
carried_bytes="$(cat "${carried[@]}" | wc -c)"

bench_have_nsis || exit 1
scratch="$build/bench-run"
rm -rf "$scratch"
mkdir -p "$scratch/app"
for compress in default off; do
  bench_nsis_script "$scratch/nsis_$compress.nsi" "$scratch/app/nsis_$compress.exe" "$compress" \
    "${carried[@]}"
  makensis -V4 "$scratch/nsis_$compress.nsi" >"$scratch/makensis_$compress.log" 2>&1 ||
    { echo "bench: makensis failed:" >&2; tail -n5 "$scratch/makensis_$compress.log" >&2; exit 1; }
done
cp "$setup_exe" "$minimal" "$floor_install" "$floor_startup" "$scratch/app/"
bench_session_init "$scratch/session" "$source_dir" || exit 1

drive_c="$WINEPREFIX/drive_c"
win() { winepath -w "$1" 2>/dev/null; }
w_setup="$(win "$scratch/app/setup.exe")"
w_minimal="$(win "$scratch/app/minimal_window.exe")"
w_floor_install="$(win "$scratch/app/floor_install.exe")"
w_floor_startup="$(win "$scratch/app/floor_startup.exe")"
w_probe="$(win "$probe")"
w_nsis_default="$(win "$scratch/app/nsis_default.exe")"
w_nsis_off="$(win "$scratch/app/nsis_off.exe")"
field() { awk -F'\t' -v k="$2" '{ for (i = 1; i < NF; i += 2) if ($i == k) { print $(i + 1); exit } }' <<<"$1"; }
desktop_links() { find "$HOME" "$drive_c/users" -name 'Kelvora*.lnk' 2>/dev/null; }

# One round: each contestant once, in a fixed order, from a level start (caches warm,
# nothing dirty, targets absent).
declare -a t_setup t_cp t_nsis_default t_nsis_off t_bare t_start_setup t_start_minimal
declare -a t_start_ole t_start_gdiplus t_shown_setup t_shown_minimal t_floor t_start_floor
declare -a m_before m_after m_growth
image_map=""
problems=()
level() { sync; }
round() {
  local keep="$1" out ms pid before after

  # Start-up: the minimal window, then setup.exe (which then installs).
  level
  out="$(bench_wine "$probe" launch "$w_minimal" KvMinimalWindow $window_w $window_h \
           "${skin_point[@]}" $skin_rgb 30)"
  ms="$(field "$out" drawn_ms)"
  bench_wine "$probe" quit KvMinimalWindow >/dev/null
  [ "$keep" = 1 ] && t_start_minimal+=("$ms") && t_shown_minimal+=("$(field "$out" visible_ms)")
  # The same window with OLE initialised, and painted through GDI+ (both of which setup.exe
  # does at start): where the start-up time goes.
  local variant
  for variant in ole gdiplus; do
    out="$(bench_wine "$probe" launch "$w_minimal" KvMinimalWindow $window_w $window_h \
             "${skin_point[@]}" $skin_rgb 30 "$variant")"
    bench_wine "$probe" quit KvMinimalWindow >/dev/null
    [ "$keep" = 1 ] && eval "t_start_$variant+=(\"\$(field \"\$out\" drawn_ms)\")"
  done

  # The start-up floor.
  out="$(bench_wine "$probe" launch "$w_floor_startup" KvFloorStartup $window_w $window_h \
           "${skin_point[@]}" $skin_rgb 30)"
  bench_wine "$probe" quit KvFloorStartup >/dev/null
  [ "$keep" = 1 ] && t_start_floor+=("$(field "$out" drawn_ms)")

  # The install floor, into its own folder, from the same click.
  rm -rf "$drive_c/KvFloor"
  desktop_links | while read -r l; do rm -f "$l"; done
  level
  bench_wine "$probe" launch "$w_floor_install" KvFloorInstall $window_w $window_h \
    "${skin_point[@]}" $skin_rgb 30 'C:\KvFloor' >/dev/null
  sleep 0.5
  out="$(bench_wine "$probe" click-wait KvFloorInstall "${quick_install[@]}" 60)"
  if [ "$(field "$out" text)" != "安装成功" ]; then
    problems+=("the install floor ended in '$(field "$out" text)' ($out)")
  elif ! bench_same_files "$drive_c/KvFloor" "${carried[@]}"; then
    problems+=("the install floor reported success but the files differ from the carried ones")
  elif [ "$keep" = 1 ]; then
    t_floor+=("$(field "$out" box_ms)")
  fi
  bench_wine "$probe" quit KvFloorInstall >/dev/null
  rm -rf "$drive_c/KvFloor"

  rm -rf "$drive_c/VoVIP"
  desktop_links | while read -r l; do rm -f "$l"; done
  level
  out="$(bench_wine "$probe" launch "$w_setup" "$window_class" $window_w $window_h \
           "${skin_point[@]}" $skin_rgb 30)"
  ms="$(field "$out" drawn_ms)"
  if [ -z "$ms" ] || [ "$ms" = -1.0 ]; then
    problems+=("setup.exe's window was not seen drawn: $out")
    bench_wine "$probe" quit "$window_class" >/dev/null
    return
  fi
  [ "$keep" = 1 ] && t_start_setup+=("$ms") && t_shown_setup+=("$(field "$out" visible_ms)")
  sleep 0.5
  pid="$(bench_unix_pid setup.exe)"
  before="$(bench_anon_kb "$pid")"
  [ -z "$image_map" ] && image_map="$(bench_image_mapping "$pid" "$scratch/app/setup.exe")"
  out="$(bench_wine "$probe" click-wait "$window_class" "${quick_install[@]}" 60)"
  after="$(bench_anon_kb "$pid")"
  ms="$(field "$out" box_ms)"
  if [ "$(field "$out" text)" != "安装成功" ]; then
    problems+=("install ended in '$(field "$out" text)' ($out)")
  elif ! bench_same_files "$drive_c/VoVIP" "${carried[@]}"; then
    problems+=("install reported success but the files differ from the carried ones")
  elif [ "$keep" = 1 ]; then
    t_setup+=("$(awk -v m="$ms" -v w=$fixed_wait_ms 'BEGIN { printf "%.1f\n", m - w }')")
    m_before+=("$before")
    m_after+=("$after")
    m_growth+=("$((after - before))")
  fi
  bench_wine "$probe" quit "$window_class" >/dev/null
  rm -rf "$drive_c/VoVIP"

  # The plain copy.
  rm -rf "$scratch/copy"
  level
  ms="$(bench_copy_ms "$scratch/copy" "${carried[@]}")"
  bench_same_files "$scratch/copy" "${carried[@]}" || problems+=("cp gave different files")
  [ "$keep" = 1 ] && t_cp+=("$ms")
  rm -rf "$scratch/copy"

  # NSIS, both ways, and the cost of a bare process start under the same Wine.
  local compress exe
  for compress in default off; do
    exe="w_nsis_$compress"
    rm -rf "$drive_c/nsis_$compress"
    level
    out="$(bench_wine "$probe" run "${!exe}" /S "/D=C:\\nsis_$compress")"
    bench_same_files "$drive_c/nsis_$compress" "${carried[@]}" ||
      problems+=("NSIS ($compress) gave different files: $out")
    [ "$keep" = 1 ] && eval "t_nsis_$compress+=(\"\$(field \"\$out\" ms)\")"
    rm -rf "$drive_c/nsis_$compress"
  done
  out="$(bench_wine "$probe" run "$w_probe" noop)"
  [ "$keep" = 1 ] && t_bare+=("$(field "$out" ms)")
}

echo "bench: $runs rounds plus one warm-up; carried: $carried_bytes bytes from $carried_dir"
round 0
for i in $(seq "$runs"); do
  round 1
  printf '.' >&2
done
echo >&2

med() { bench_median "$@"; }
ms_setup="$(med "${t_setup[@]}")"
ms_cp="$(med "${t_cp[@]}")"
ms_nd="$(med "${t_nsis_default[@]}")"
ms_no="$(med "${t_nsis_off[@]}")"
ms_bare="$(med "${t_bare[@]}")"
ms_ss="$(med "${t_start_setup[@]}")"
ms_sm="$(med "${t_start_minimal[@]}")"
ms_floor="$(med "${t_floor[@]}")"
ms_sf="$(med "${t_start_floor[@]}")"
less() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "-"; else printf "%.1f\n", a - b }'; }
ms_nd_net="$(less "$ms_nd" "$ms_bare")"
ms_no_net="$(less "$ms_no" "$ms_bare")"
verdict() {  # verdict <value> <le|ge> <goal>
  awk -v v="$1" -v op="$2" -v g="$3" 'BEGIN {
    if (v == "-") { print "no figure"; exit }
    ok = (op == "le") ? (v <= g) : (v >= g)
    print ok ? "met" : "MISSED" }'
}

r_cp="$(bench_ratio "$ms_setup" "$ms_cp")"
r_nd="$(bench_ratio "$ms_nd" "$ms_setup")"
r_nd_net="$(bench_ratio "$ms_nd_net" "$ms_setup")"
r_no="$(bench_ratio "$ms_no" "$ms_setup")"
r_start="$(bench_ratio "$ms_ss" "$ms_sm")"
r_floor="$(bench_ratio "$ms_setup" "$ms_floor")"
r_start_floor="$(bench_ratio "$ms_ss" "$ms_sf")"
growth_kb="$(med "${m_growth[@]}")"

echo
echo "== install ($runs runs, medians in ms; setup.exe less its fixed $fixed_wait_ms ms wait)"
printf '  %-40s %8s   runs: %s\n' "setup.exe, click to result box" "$ms_setup" "${t_setup[*]:-}"
printf '  %-40s %8s   runs: %s\n' "cp of the five files" "$ms_cp" "${t_cp[*]:-}"
printf '  %-40s %8s   runs: %s\n' "NSIS 3.08, default compression (zlib)" "$ms_nd" "${t_nsis_default[*]:-}"
printf '  %-40s %8s   runs: %s\n' "NSIS 3.08, SetCompress off" "$ms_no" "${t_nsis_off[*]:-}"
printf '  %-40s %8s   runs: %s\n' "bare Wine process start and end" "$ms_bare" "${t_bare[*]:-}"
printf '  %-40s %8s   runs: %s\n' "floor: the install's Win32 calls alone" "$ms_floor" "${t_floor[*]:-}"
printf '  setup.exe / cp                        %6s   goal <= 1.10: %s\n' "$r_cp" "$(verdict "$r_cp" le 1.1)"
printf '  setup.exe / floor                     %6s   (what our code adds to Wine'"'"'s own cost)\n' "$r_floor"
printf '  NSIS default / setup.exe              %6s   goal >= 3.00: %s\n' "$r_nd" "$(verdict "$r_nd" ge 3)"
printf '  NSIS default less bare start / setup  %6s\n' "$r_nd_net"
printf '  NSIS off / setup.exe                  %6s\n' "$r_no"
printf '  NSIS zlib data: %s of the files' \
  "$(awk '/^Install data:/ { printf "%.1f%%", 100 * $3 / $5 }' "$scratch/makensis_default.log")"
echo " (what compression leaves; near 100% means nothing to inflate)"
echo
echo "== start-up ($runs runs, medians in ms; process start to window drawn)"
printf '  %-40s %8s   runs: %s\n' "setup.exe" "$ms_ss" "${t_start_setup[*]:-}"
printf '  %-40s %8s   runs: %s\n' "minimal Win32 window" "$ms_sm" "${t_start_minimal[*]:-}"
printf '  %-40s %8s   runs: %s\n' "floor: GDI+ and the 33 pictures drawn" "$ms_sf" "${t_start_floor[*]:-}"
printf '  setup.exe / minimal                   %6s   goal <= 1.20: %s\n' "$r_start" "$(verdict "$r_start" le 1.2)"
printf '  setup.exe / floor                     %6s   (what our code adds to Wine'"'"'s own cost)\n' "$r_start_floor"
printf '  %-40s %8s   runs: %s\n' "setup.exe, start to window shown" "$(med "${t_shown_setup[@]}")" "${t_shown_setup[*]:-}"
printf '  %-40s %8s   runs: %s\n' "minimal window, start to window shown" "$(med "${t_shown_minimal[@]}")" "${t_shown_minimal[*]:-}"
printf '  %-40s %8s   runs: %s\n' "minimal window + OleInitialize" "$(med "${t_start_ole[@]}")" "${t_start_ole[*]:-}"
printf '  %-40s %8s   runs: %s\n' "minimal window painted through GDI+" "$(med "${t_start_gdiplus[@]}")" "${t_start_gdiplus[*]:-}"
echo
echo "== memory (setup.exe's Wine process, Anonymous in kB)"
printf '  before the install (median)  %s   runs: %s\n' "$(med "${m_before[@]}")" "${m_before[*]:-}"
printf '  after the install (median)   %s   runs: %s\n' "$(med "${m_after[@]}")" "${m_after[*]:-}"
printf '  growth (median)              %s   goal <= 2048: %s\n' "$growth_kb" "$(verdict "$growth_kb" le 2048)"
image_bytes="$(wc -c <"$scratch/app/setup.exe")"
printf '  image: %s bytes; mapped from the file: %s bytes (largest mapping %s);\n' "$image_bytes" \
  "$(cut -d' ' -f2 <<<"$image_map")" "$(cut -d' ' -f6 <<<"$image_map")"
printf '         anonymous inside the image mappings: %s kB\n' "$(cut -d' ' -f4 <<<"$image_map")"
# Where the install's time goes: one more install with its file system calls traced
# (strace with a seccomp filter: only open and write stop the process, so the figures are
# only slightly inflated), lined up with the click's wall-clock time.
trace_install() {
  local out click box_ms tracefile="$scratch/install.strace" stp k
  rm -rf "$drive_c/VoVIP"
  desktop_links | while read -r l; do rm -f "$l"; done
  strace -f --seccomp-bpf -ttt -T -e trace=openat,write -o "$tracefile" \
    wine "$probe" launch "$w_setup" "$window_class" $window_w $window_h "${skin_point[@]}" \
    $skin_rgb 30 >"$scratch/trace_launch.out" 2>/dev/null </dev/null &
  stp=$!
  for k in $(seq 300); do [ -s "$scratch/trace_launch.out" ] && break; sleep 0.1; done
  sleep 0.5
  out="$(bench_wine "$probe" click-wait "$window_class" "${quick_install[@]}" 60)"
  bench_wine "$probe" quit "$window_class" >/dev/null
  wait $stp 2>/dev/null
  click="$(field "$out" click_unix)"
  box_ms="$(field "$out" box_ms)"
  [ -n "$click" ] || return 1
  awk -v click="$click" -v box_ms="$box_ms" -v sizes="${BENCH_CARRIED_LENGTHS[*]}" '
    BEGIN { n = split(sizes, s, " "); for (i = 1; i <= n; i++) want[s[i]] = 1 }
    { t = $2 + 0 }
    t < click { next }
    first == "" && /openat\(.*dosdevices\/c:/ { first = t }
    /write\(/ && match($0, /= [0-9]+ <[0-9.]+>$/) {
      split(substr($0, RSTART + 2), r, " ")
      if (r[1] in want) {
        d = substr(r[2], 2, length(r[2]) - 2) + 0
        if (wstart == "") wstart = t
        wend = t + d; wsum += d; nw++
        if (d > wmax) wmax = d
      }
    }
    END {
      box = click + box_ms / 1000
      if (first == "" || nw == 0) { print "  (no install seen in the trace)"; exit }
      printf "  traced install, click to result box: %.1f ms (untraced median above)\n", box_ms
      printf "  %-52s %7.1f ms\n", "click to the first directory test", (first - click) * 1000
      printf "  %-52s %7.1f ms\n", "directory test to the first file write (100 ms wait)", (wstart - first) * 1000
      printf "  %-52s %7.1f ms  (%d writes, largest %.1f ms)\n", "the file writes themselves (write syscalls)", wsum * 1000, nw, wmax * 1000
      printf "  %-52s %7.1f ms\n", "between the writes (opens, bar positions drawn)", (wend - wstart - wsum) * 1000
      printf "  %-52s %7.1f ms\n", "last write to the result box (shortcut, bar, box)", (box - wend) * 1000
    }' "$tracefile"
}
if command -v strace >/dev/null 2>&1; then
  echo
  echo "== where the install's time goes (one traced install)"
  trace_install || echo "  (the traced install failed)"
  lat=()
  for i in 1 2 3; do lat+=("$(field "$(bench_wine "$probe" msgbox-latency)" box_ms)"); done
  printf '  %-52s %7s ms  (median of 3)\n' "a message box alone, call to seen (same Wine)" "$(med "${lat[@]}")"
fi

if [ ${#problems[@]} -gt 0 ]; then
  echo
  echo "== problems"
  printf '  %s\n' "${problems[@]}"
fi
