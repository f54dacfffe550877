#!/usr/bin/env bash
# Builds the template reader fuzzer with clang (libFuzzer, ASan, UBSan) and runs it.
#   run.sh <work folder> <window_template.bin> [seconds]   build, then run
#   run.sh --build <work folder>                           build only (the host build does)
#   run.sh --run <work folder> <window_template.bin> [seconds]   run what was built
# The seed corpus is the real template and truncations of it at each level.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
mode=all
case "${1:-}" in
  --build) mode=build; shift ;;
  --run) mode=run; shift ;;
esac
work="$1"
mkdir -p "$work"
if [ "$mode" != run ]; then
  "${KV_CLANGXX:-clang++}" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -I"$root" "$here/template_reader_fuzzer.cpp" \
    "$root"/platform/*.cpp -o "$work/template_reader_fuzzer"
fi
[ "$mode" = build ] && exit 0
template="$2"; seconds="${3:-20}"
mkdir -p "$work/corpus"
cp "$template" "$work/corpus/template"
for cut in 0 4 12 32 36 156 300 2000 16000 29000; do
  head -c "$cut" "$template" > "$work/corpus/cut_$cut"
done
exec "$work/template_reader_fuzzer" -max_total_time="$seconds" -max_len=40000 \
  -rss_limit_mb=2048 -print_final_stats=1 "$work/corpus"
