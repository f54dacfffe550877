#!/usr/bin/env bash
# The run-time error boxes of test_bad_template.sh on a system whose ANSI code page is
# 1252: caption "错误", "运行时出错!" and the error text read as on code page 936.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export KV_WINE_LANG=C.UTF-8 KV_E2E_ACP=1252
exec bash "$here/test_bad_template.sh"
