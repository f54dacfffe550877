#!/usr/bin/env bash
# Builds the template reader fuzzer with clang (libFuzzer, ASan, UBSan) and runs it.
#   run.sh <work folder> <window_template.bin> [seconds]
# The seed corpus is the real template and truncations of it at each level.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="$1"; template="$2"; seconds="${3:-20}"
mkdir -p "$work/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "$here/template_reader_fuzzer.cpp" "$root"/platform/*.cpp -o "$work/template_reader_fuzzer"
cp "$template" "$work/corpus/template"
for cut in 0 4 12 32 36 156 300 2000 16000 29000; do
  head -c "$cut" "$template" > "$work/corpus/cut_$cut"
done
exec "$work/template_reader_fuzzer" -max_total_time="$seconds" -max_len=40000 \
  -rss_limit_mb=2048 -print_final_stats=1 "$work/corpus"
