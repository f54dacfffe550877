#!/usr/bin/env bash
# ctest's emulator for Win32 test programs: each test gets its own Wine prefix and home.
# WINE_TEST_ROOT (default: a temporary folder) holds them; the prefix is removed after.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/wine-env.sh"
root="$(mktemp -d "${WINE_TEST_ROOT:-/tmp}/winetest.XXXXXX")"
wine_env_init "$root"
wine "$@"
rc=$?
wineserver -k 2>/dev/null || true
rm -rf "$root"
exit $rc
