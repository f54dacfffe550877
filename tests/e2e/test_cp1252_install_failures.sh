#!/usr/bin/env bash
# The failing installs and the empty-directory warning of test_install_failures.sh on a
# system whose ANSI code page is 1252: the boxes read "警告" / "安装目录不能为空" and
# "信息：" / "安装失败,请检查是否管理员启动" as on code page 936.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export KV_WINE_LANG=C.UTF-8 KV_E2E_ACP=1252
exec bash "$here/test_install_failures.sh"
