#!/usr/bin/env bash
# The deep Chinese folder tree of test_browse_deep.sh on a system whose ANSI code page is
# 1252: the same 259-byte rule on the code page 936 path, the same field texts.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export KV_WINE_LANG=C.UTF-8 KV_E2E_ACP=1252
exec bash "$here/test_browse_deep.sh"
