#!/usr/bin/env bash
# DLLs planted beside setup.exe (a downloads folder holds anything): a stand-in under each
# name commonly planted and under each DLL the program imports leaves a marker when a
# process loads it. Through the start, the folder browser, an install with its shortcut,
# the final box and the end, no marker appears, and the program works as without them.
# Under Wine most names cannot be planted at all: for them Wine takes its own built-in DLL
# even when a file of that name lies beside the program. They stay in the table, for
# Windows.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init planted_dlls
ie_check_carried

marker_dll="$KV_BUILD/tests/e2e/planted_marker.dll"
[ -f "$marker_dll" ] || e2e_fail "no $marker_dll"

# Names planted by attackers next to installers, and the DLLs setup.exe imports (read from
# the image, so the table follows the link list).
planted=(propsys shcore version uxtheme dwmapi cryptbase cryptsp profapi userenv sspicli
  wtsapi32 oleacc windowscodecs shlwapi comctl32 comdlg32 advapi32 oleaut32 imm32 winmm
  msimg32 usp10 dbghelp secur32 bcrypt rpcrt4 setupapi winspool.drv netapi32 mpr
  explorerframe ntmarta msctf textshaping apphelp)
imports="$(i686-w64-mingw32-objdump -p "$E2E_SETUP_EXE" | awk '/DLL Name:/ { print tolower($3) }')"
[ -n "$imports" ] || e2e_fail "no imports read from $E2E_SETUP_EXE"
for name in $imports; do
  [[ " ${planted[*]} " == *" ${name%.dll} "* ]] || planted+=("${name%.dll}")
done

markers="$E2E_DIR/markers"
mkdir -p "$markers"
export KV_PLANTED_MARKERS="Z:$(tr / '\\' <<<"$markers")"
for name in "${planted[@]}"; do
  case "$name" in *.*) file="$name" ;; *) file="$name.dll" ;; esac
  cp "$marker_dll" "$E2E_APP/$file"
done

# The stand-in itself works: loaded from a folder under a name no system DLL has, it
# leaves its marker.
cp "$marker_dll" "$E2E_DIR/kv_marker_check.dll"
wine rundll32.exe "$E2E_DIR/kv_marker_check.dll",Nothing >/dev/null 2>&1
[ -e "$markers/kv_marker_check.dll" ] || e2e_fail "the stand-in leaves no marker when loaded"
rm -f "$markers"/*

# Started as ie_start does, but a start that fails is a failed case: the markers are
# still listed.
case_planted_journey() {
  rm -f "$E2E_DIR/setup.rc"
  e2e_start_setup
  IE_W="$(e2e_wait_window setup.exe 40)" || {
    IE_WHY="no setup window within 40 s; setup.exe $(e2e_setup_running && echo runs ||
      echo "ended with exit code $(cat "$E2E_DIR/setup.rc")")"
    return 1
  }
  IE_HWND="$(cut -f2 <<<"$IE_W")"
  sleep 0.5
  ie_click custom
  ie_browser_open || return 1
  ie_press 取消 || return 1
  ie_click install
  ie_installed 'C:\VoVIP'
}

ie_case planted_journey case_planted_journey
loaded="$(ls -A "$markers" | tr '\n' ' ')"
echo "planted beside setup.exe: ${planted[*]}"
echo "loaded from beside setup.exe: ${loaded:-none}"
if [ -n "$loaded" ]; then
  IE_ROWS+=("$(printf '%-22s FAIL        loaded: %s' no_planted_dll_loaded "$loaded")")
  IE_FAILED=$((IE_FAILED + 1))
fi
ie_report
