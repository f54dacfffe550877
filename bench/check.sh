#!/usr/bin/env bash
# Checks the benchmark's own helpers, so that a figure of bench/run.sh can be trusted: the
# statistics, the plain copy, the memory readers (against a host process with a known
# amount of anonymous and file-mapped memory), the NSIS reference installer (built and run
# silently under Wine, its files compared), the stopwatch with the minimal window, and the
# two floors (the start-up floor decodes and draws every picture of the template; the
# install floor writes the carried files, makes the shortcut and shows the box of its
# outcome). Registered in ctest as bench.check.
#   bench/check.sh <win32 build dir>
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
win32="$(cd "${1:?win32 build dir}" && pwd)"
. "$here/lib.sh"

failures=0
check() {  # check <what> <got> <want>
  if [ "$2" = "$3" ]; then
    echo "ok    $1"
  else
    echo "FAIL  $1: got '$2', want '$3'"
    failures=$((failures + 1))
  fi
}
check_true() {  # check_true <what> <command...>
  local what="$1"
  shift
  if "$@"; then check "$what" yes yes; else check "$what" no yes; fi
}

scratch="$win32/bench-check"
rm -rf "$scratch"
mkdir -p "$scratch"

# Statistics.
check "median of an odd count" "$(bench_median 3 1 2)" 2.0
check "median of an even count" "$(bench_median 4 1 3 2)" 2.5
check "median of one" "$(bench_median 7.25)" 7.2
check "ratio" "$(bench_ratio 3 2)" 1.50
check "ratio by zero" "$(bench_ratio 3 0)" -

# Plain copy, in the install layout.
mkdir -p "$scratch/src"
head -c 3000000 /dev/urandom >"$scratch/src/Big.dll"
printf '[VoUST]\r\nRe=\r\n' >"$scratch/src/config.ini"
ms="$(bench_copy_ms "$scratch/copy" "$scratch/src/Big.dll" "$scratch/src/config.ini")"
check_true "copy time is a positive number ($ms ms)" awk -v m="$ms" 'BEGIN { exit !(m > 0) }'
check_true "copy lays the files out as the install does" \
  bench_same_files "$scratch/copy" "$scratch/src/Big.dll" "$scratch/src/config.ini"
printf 'x' >>"$scratch/copy/VoConfig/config.ini"
not() { ! "$@"; }
check_true "a changed file is seen" \
  not bench_same_files "$scratch/copy" "$scratch/src/Big.dll" "$scratch/src/config.ini"

# Memory readers, on a host process: 64 MB of anonymous memory, then a 16 MB file mapped
# read-only and read through.
head -c 16777216 /dev/zero >"$scratch/image.bin"
python3 - "$scratch/image.bin" "$scratch/mem.fifo" <<'PY' &
import mmap, os, sys, time
path, fifo = sys.argv[1], sys.argv[2]
os.mkfifo(fifo)
def step(word):
    with open(fifo, "w") as f:
        f.write(word)
    time.sleep(0.3)
step("idle")
block = bytearray(64 << 20)
for i in range(0, len(block), 4096):
    block[i] = 1
step("anon")
with open(path, "rb") as f:
    image = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
    total = sum(image[i] for i in range(0, len(image), 4096))
    step("mapped")
    time.sleep(2)
PY
mem_pid=$!
for i in $(seq 50); do [ -p "$scratch/mem.fifo" ] && break; sleep 0.1; done
read_step() { cat "$scratch/mem.fifo" >/dev/null; sleep 0.1; }
read_step
idle_kb="$(bench_anon_kb $mem_pid)"
read_step
anon_kb="$(bench_anon_kb $mem_pid)"
grow=$((anon_kb - idle_kb))
check_true "anonymous growth of 64 MB is seen ($grow kB)" test $grow -ge 64000 -a $grow -le 70000
cat "$scratch/mem.fifo" >/dev/null
map="$(bench_image_mapping $mem_pid "$scratch/image.bin")"
check "a mapped file is seen whole and file-backed" "$map" \
  "file_bytes 16777216 anon_kb 0 largest_file_bytes 16777216"
wait $mem_pid 2>/dev/null

# NSIS reference and the stopwatch under Wine.
bench_have_nsis || exit 1
bench_session_init "$scratch/session" "$source_dir" || exit 1
probe="$win32/tests/e2e/probe.exe"
for compress in default off; do
  nsi="$scratch/ref_$compress.nsi"
  exe="$scratch/ref_$compress.exe"
  bench_nsis_script "$nsi" "$exe" "$compress" "$scratch/src/Big.dll" "$scratch/src/config.ini"
  if makensis -V1 "$nsi" >"$scratch/makensis_$compress.log" 2>&1; then
    check "makensis builds the $compress installer" yes yes
  else
    check "makensis builds the $compress installer" "$(tail -n3 "$scratch/makensis_$compress.log")" yes
    continue
  fi
  target="$WINEPREFIX/drive_c/ref_$compress"
  rm -rf "$target"
  out="$(bench_wine "$probe" run "$(winepath -w "$exe" 2>/dev/null)" /S "/D=C:\\ref_$compress")"
  check "the $compress installer runs silently to its end" "$(cut -f4 <<<"$out")" 0
  check_true "the $compress installer writes the same files" \
    bench_same_files "$target" "$scratch/src/Big.dll" "$scratch/src/config.ini"
done
grep -q '^SetCompress off' "$scratch/ref_off.nsi"
check "only the 'off' script turns compression off" "$?$(grep -c SetCompress "$scratch/ref_default.nsi")" 00

out="$(bench_wine "$probe" launch "$(winepath -w "$win32/bench/minimal_window.exe" 2>/dev/null)" \
         KvMinimalWindow 694 410 20 100 0088ff 30)"
drawn="$(awk -F'\t' '{ print $8 }' <<<"$out")"
check_true "the minimal window is seen drawn ($drawn ms)" awk -v m="$drawn" 'BEGIN { exit !(m > 0) }'
pid="$(bench_unix_pid minimal_window.exe)"
check_true "the minimal window's host process is found ($pid)" test -n "$pid"
[ -n "$pid" ] && check_true "its anonymous memory is read" test "$(bench_anon_kb "$pid")" -gt 0
check "the minimal window closes" "$(bench_wine "$probe" quit KvMinimalWindow)" $'rc\t0'
box="$(bench_wine "$probe" msgbox-latency | cut -f2)"
check_true "a message box is seen ($box ms)" awk -v m="$box" 'BEGIN { exit !(m > 0) }'

# The floors. Start-up: seen drawn like setup.exe, every picture of the template decoded.
w_floor_startup="$(winepath -w "$win32/bench/floor_startup.exe" 2>/dev/null)"
out="$(bench_wine "$probe" launch "$w_floor_startup" KvFloorStartup 694 410 20 100 0088ff 30)"
drawn="$(awk -F'\t' '{ print $8 }' <<<"$out")"
check_true "the start-up floor is seen drawn ($drawn ms)" awk -v m="$drawn" 'BEGIN { exit !(m > 0) }'
sleep 0.2
check "the start-up floor decodes the template's 33 pictures" \
  "$(bench_wine "$probe" windows | awk -F'\t' '$1 == "W" && $5 == "KvFloorStartup" { print $NF }')" \
  "pictures 33 of 33"
check "the start-up floor closes" "$(bench_wine "$probe" quit KvFloorStartup)" $'rc\t0'

# Install: the carried files byte for byte and the shortcut to Kelvora.exe, or the failure
# text when the directory cannot be made (under a plain file).
bench_carried "$win32" "$source_dir" || exit 1
w_floor_install="$(winepath -w "$win32/bench/floor_install.exe" 2>/dev/null)"
drive_c="$WINEPREFIX/drive_c"
printf 'a plain file\n' >"$drive_c/kv_plain.txt"
floor_install() {  # floor_install <directory>: the box's text after a click
  local out
  bench_wine "$probe" launch "$w_floor_install" KvFloorInstall 694 410 20 100 0088ff 30 "$1" >/dev/null
  out="$(bench_wine "$probe" click-wait KvFloorInstall 340 306 60)"
  bench_wine "$probe" quit KvFloorInstall >/dev/null
  awk -F'\t' '{ print $NF }' <<<"$out"
}
rm -rf "$drive_c/kv_floor"
find "$HOME" "$drive_c/users" -name 'Kelvora*.lnk' -delete 2>/dev/null
check "the install floor reports success" "$(floor_install 'C:\kv_floor')" "安装成功"
check_true "the install floor writes the carried files" \
  bench_same_files "$drive_c/kv_floor" "${BENCH_CARRIED[@]}"
link="$(find "$HOME" "$drive_c/users" -name 'Kelvora.lnk' 2>/dev/null | head -n1)"
check "the install floor's shortcut leads to Kelvora.exe" \
  "$([ -n "$link" ] && bench_wine "$probe" link "$(winepath -w "$link" 2>/dev/null)")" \
  'C:\kv_floor\Kelvora.exe'
check "the install floor reports a failure" "$(floor_install 'C:\kv_plain.txt\kv_floor')" \
  "安装失败,请检查是否管理员启动"

bench_session_end
if [ $failures -eq 0 ]; then
  echo "bench check: all passed"
  rm -rf "$scratch"
else
  echo "bench check: $failures failed (scratch kept: $scratch)"
  exit 1
fi
