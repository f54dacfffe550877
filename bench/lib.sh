# Helpers of the benchmark (sourced by bench/run.sh and bench/check.sh): statistics, the
# NSIS reference installer, the plain copy, and readers of a process's memory.
#
#   bench_wine <args...>                   runs a Wine program, prints its output
#   bench_median <n...>                    median of the numbers (mean of the middle two)
#   bench_ratio <a> <b>                    a / b, two decimals ("-" when b is 0 or missing)
#   bench_have_nsis                        true when makensis is there (scripts/install-deps.sh
#                                          installs it), else says so
#   bench_nsis_script <nsi> <exe> <default|off> <file...>
#                                          writes an NSIS script whose silent installer puts
#                                          the files into $INSTDIR ("config.ini" into
#                                          $INSTDIR\VoConfig), as setup.exe lays them out
#   bench_copy_ms <dest> <file...>         copies the files with cp into the fresh folder
#                                          <dest> in that layout; prints the milliseconds
#   bench_unix_pid <exe name>              host pid of the Wine process of that program in
#                                          this $WINEPREFIX (empty when none)
#   bench_anon_kb <pid>                    anonymous memory of the process in kB
#   bench_image_mapping <pid> <image>      how the image is mapped: "file_bytes <n>
#                                          anon_kb <n> largest_file_bytes <n>" (bytes mapped
#                                          from the image file, anonymous kB inside its
#                                          mappings, the largest single file mapping)
#   bench_same_files <dir> <file...>       true when <dir> holds the files byte for byte
#   bench_carried <win32 build> <source>   sets BENCH_CARRIED (paths) and BENCH_CARRIED_LENGTHS
#                                          from the build's carried list: the product's files
#                                          when the build was given them, else the stand-ins;
#                                          config.ini from the source

# bench_wine <args...>: runs a Wine program and prints its output without CRs. The output
# goes through a file: a program it starts would otherwise hold a pipe open for its life.
bench_wine() {
  local out rc
  out="$(mktemp)"
  wine "$@" </dev/null >"$out" 2>/dev/null
  rc=$?
  tr -d '\r' <"$out"
  rm -f "$out"
  return $rc
}

bench_median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    if (NR % 2) { printf "%.1f\n", v[(NR + 1) / 2] } else { printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 } }'
}

bench_ratio() {
  awk -v a="${1:-}" -v b="${2:-}" 'BEGIN {
    if (a == "" || b == "" || a == "-" || b == "-" || b + 0 == 0) { print "-"; exit }
    printf "%.2f\n", a / b }'
}

bench_have_nsis() {
  command -v makensis >/dev/null 2>&1 && return 0
  echo "bench: makensis is missing: run scripts/install-deps.sh (it installs nsis)" >&2
  return 1
}

bench_nsis_script() {
  local nsi="${1:?nsi}" exe="${2:?exe}" compress="${3:?default|off}" f
  shift 3
  {
    echo 'Unicode true'
    echo 'Name "Kelvora"'
    echo "OutFile \"$exe\""
    echo 'InstallDir "C:\Kelvora"'
    echo 'RequestExecutionLevel user'
    echo 'SilentInstall silent'
    [ "$compress" = off ] && echo 'SetCompress off'
    echo 'Section'
    echo '  SetOutPath "$INSTDIR"'
    for f in "$@"; do
      [ "$(basename "$f")" = config.ini ] || echo "  File \"$f\""
    done
    echo '  SetOutPath "$INSTDIR\VoConfig"'
    for f in "$@"; do
      [ "$(basename "$f")" = config.ini ] && echo "  File \"$f\""
    done
    echo 'SectionEnd'
  } >"$nsi"
}

bench_copy_ms() {
  local dest="${1:?dest}" t0 t1 f
  shift
  local top=() sub=()
  for f in "$@"; do
    if [ "$(basename "$f")" = config.ini ]; then sub+=("$f"); else top+=("$f"); fi
  done
  t0=$(date +%s%N)
  mkdir -p "$dest/VoConfig"
  cp "${top[@]}" "$dest/"
  cp "${sub[@]}" "$dest/VoConfig/"
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'
}

bench_unix_pid() {
  local exe="${1:?exe}" p
  for p in /proc/[0-9]*; do
    tr "\\0" "\\n" 2>/dev/null <"$p/cmdline" | head -n1 | grep -qiF -- "$exe" || continue
    tr "\\0" "\\n" 2>/dev/null <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "${p#/proc/}"
    return 0
  done
  return 1
}

bench_anon_kb() {
  local pid="${1:?pid}"
  if [ -r "/proc/$pid/smaps_rollup" ]; then
    awk '$1 == "Anonymous:" { print $2; exit }' "/proc/$pid/smaps_rollup"
  else
    awk '$1 == "Anonymous:" { s += $2 } END { print s + 0 }' "/proc/$pid/smaps"
  fi
}

bench_image_mapping() {
  local pid="${1:?pid}" image="${2:?image}"
  # smaps: a header line per mapping ("start-end perms offset dev inode path"), then fields.
  awk -v image="$(readlink -f "$image")" '
    function hex(s,   i, n) {
      n = 0
      for (i = 1; i <= length(s); i++) n = n * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
      return n
    }
    /^[0-9a-f]+-[0-9a-f]+ / {
      split($1, r, "-")
      mine = ($6 == image)
      if (mine) {
        size = hex(r[2]) - hex(r[1])
        file += size
        if (size > largest) largest = size
      }
      next
    }
    mine && $1 == "Anonymous:" { anon += $2 }
    END { printf "file_bytes %d anon_kb %d largest_file_bytes %d\n", file, anon, largest }
  ' "/proc/$pid/smaps"
}

bench_same_files() {
  local dir="${1:?dir}" f target
  shift
  for f in "$@"; do
    if [ "$(basename "$f")" = config.ini ]; then
      target="$dir/VoConfig/config.ini"
    else
      target="$dir/$(basename "$f")"
    fi
    cmp -s "$f" "$target" || return 1
  done
}

bench_carried() {
  local win32="${1:?win32 build}" source="${2:?source tree}" product_dir carried_dir list f
  local name length origin
  product_dir="$(sed -n 's/^PRODUCT_DIR:PATH=//p' "$win32/CMakeCache.txt" 2>/dev/null)"
  carried_dir="${product_dir:-$win32/installer/resources/carried}"
  list="$win32/generated/carried_files.txt"
  [ -f "$list" ] || { echo "bench: $list is missing; build first" >&2; return 1; }
  BENCH_CARRIED=()
  BENCH_CARRIED_LENGTHS=()
  while read -r name length origin; do
    if [ "$origin" = source ]; then
      BENCH_CARRIED+=("$source/installer/resources/$name")
    else
      BENCH_CARRIED+=("$carried_dir/$name")
    fi
    BENCH_CARRIED_LENGTHS+=("$length")
  done <"$list"
  for f in "${BENCH_CARRIED[@]}"; do
    [ -f "$f" ] || { echo "bench: carried file $f is missing" >&2; return 1; }
  done
}

# bench_session_init <scratch> <source tree>: a private virtual display and Wine prefix
# under <scratch>; both are stopped on exit.
BENCH_XVFB_PID=""
bench_session_end() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  [ -n "$BENCH_XVFB_PID" ] && kill "$BENCH_XVFB_PID" 2>/dev/null
  BENCH_XVFB_PID=""
}
bench_session_init() {
  local scratch="${1:?scratch}" source="${2:?source tree}"
  mkdir -p "$scratch"
  . "$source/scripts/xvfb.sh"
  xvfb_start "$scratch" || return 1
  BENCH_XVFB_PID=$XVFB_PID
  trap bench_session_end EXIT
  trap "bench_session_end; exit 143" INT TERM
  . "$source/scripts/wine-env.sh"
  wine_env_init "$scratch/wine" 2>/dev/null
  # A server and services started from inside a $(...) would keep its pipe open: start them
  # here, detached from every pipe, and keep the server up for the whole session.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
