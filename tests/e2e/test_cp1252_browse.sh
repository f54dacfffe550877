#!/usr/bin/env bash
# The directory choice of test_browse.sh on a system whose ANSI code page is 1252, the
# Chinese faces present: the browser's prompt reads "选择安装目录", browsed and typed
# folders (Chinese included) are installed into, the boxes read as on code page 936.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export KV_WINE_LANG=C.UTF-8 KV_E2E_ACP=1252
exec bash "$here/test_browse.sh"
