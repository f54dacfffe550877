#!/usr/bin/env bash
# The successful installs of test_install_paths.sh on a system whose ANSI code page is
# 1252: the same files, shortcuts and "信息：" / "安装成功" box as on code page 936.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export KV_WINE_LANG=C.UTF-8 KV_E2E_ACP=1252
exec bash "$here/test_install_paths.sh"
