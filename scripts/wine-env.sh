# Sourced by everything that starts Wine: one prefix and home per caller, code page 936
# (KV_WINE_LANG=C.UTF-8 gives code page 1252 instead; a prefix keeps the locale it was
# made with, so use a fresh one), no download prompts, no host menu entries, and the
# Chinese faces mapped onto the installed CJK font. A crash ends the process without Wine's crash dialog, so a test
# sees the exit code instead of waiting for a window that nobody closes.
#   wine_env_init <dir>   sets WINEPREFIX/HOME under <dir> and makes the prefix once
wine_env_init() {
  local dir="$1"
  mkdir -p "$dir/home"
  export WINEPREFIX="$dir/prefix"
  export HOME="$dir/home"
  export WINEARCH=win32
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export LANG="${KV_WINE_LANG:-zh_CN.UTF-8}" LC_ALL="${KV_WINE_LANG:-zh_CN.UTF-8}"
  if [ ! -f "$WINEPREFIX/.fonts-done" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w 2>/dev/null || true
    wine regedit "$(dirname "${BASH_SOURCE[0]}")/wine-fonts.reg" >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1 || true
    wineserver -w 2>/dev/null || true
    touch "$WINEPREFIX/.fonts-done"
  fi
}
