#!/usr/bin/env bash
# One entry point for the project.
#   ./dev.sh run     install what is missing, build, start setup.exe under Wine
#   ./dev.sh test    install what is missing, build, run every test tier
#   ./dev.sh build   build only (setup.exe lands in build/win32/installer/setup.exe)
#   ./dev.sh bench   build, then print the benchmark figures
# PRODUCT_DIR=<folder with the four program files> takes the carried files from the
# product's build instead of making stand-ins.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="$(nproc)"

deps() { bash "$here/scripts/install-deps.sh"; }

configure_and_build() {
  cmake -S "$here" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build/host" -j "$jobs"
  cmake -S "$here" -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
    -DHOST_TOOLS_DIR="$build/host/tools" \
    -DPRODUCT_DIR="${PRODUCT_DIR:-}" >/dev/null
  cmake --build "$build/win32" -j "$jobs"
}

case "${1:-}" in
  build)
    configure_and_build
    echo "setup.exe: $build/win32/installer/setup.exe"
    ;;
  run)
    deps
    configure_and_build
    exec bash "$here/scripts/run-setup.sh" "$build/win32/installer/setup.exe"
    ;;
  test)
    deps
    configure_and_build
    bash "$here/scripts/test-all.sh" "$build"
    ;;
  bench)
    deps
    configure_and_build
    exec bash "$here/bench/run.sh" "$build"
    ;;
  *)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
