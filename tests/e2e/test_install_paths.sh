#!/usr/bin/env bash
# Installs that succeed, driven by mouse and keyboard: the preset directory by "极速安装",
# typed directories by "自定义安装" and "安  装". Each case checks the five files byte for
# byte against the carried ones, the desktop shortcut read back through the shell link,
# the final message and the bar's fill while the message is shown.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init install_paths
ie_check_carried

# Link targets compare with doubled backslashes taken as one: Windows and Wine resolve
# them alike, and the shell link may store the path normalised.
ie_link_is() {
  local got
  got="$(e2e_link_target "$(ie_desktop_win)\\Kelvora.lnk")"
  IE_NOTE="shortcut -> $got"
  [ "$(tr -s '\\' <<<"$got")" = "$(tr -s '\\' <<<"$1")" ] && return 0
  IE_WHY="shortcut target '$got', want '$1'"
  return 1
}

# Quick install right after the start: the preset C:\VoVIP, made fresh.
case_quick_fresh() {
  ie_start
  ie_click quick
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\VoVIP')" "${IE_FILES[@]}" || return 1
  ie_expect "desktop" "$(ie_desktop_links)" Kelvora.lnk || return 1
  ie_link_is 'C:\VoVIP\Kelvora.exe' || return 1
  ie_no_second_install
}

# The directory and VoConfig exist and hold junk under every name, longer than the carried
# file or of exactly its length (an older copy of the same size): each file is emptied and
# written anew, and nothing else there is touched.
case_existing_rewritten() {
  local dir name extra=4096
  dir="$(ie_host 'C:\Existing Dir')"
  mkdir -p "$dir/VoConfig"
  echo keep >"$dir/VoConfig/keep.txt"
  for name in "${IE_FILES[@]}"; do
    printf 'JUNK' >"$dir/$name"
    truncate -s $(($(stat -c %s "$(ie_carried_file "$name")") + extra)) "$dir/$name"
    extra=$((4096 - extra))  # longer, same length, longer, ...
  done
  ie_start
  ie_click custom
  ie_set_dir 'C:\Existing Dir' || return 1
  ie_click install
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$dir" "${IE_FILES[@]}" || return 1
  ie_expect "other file in VoConfig" "$(cat "$dir/VoConfig/keep.txt")" keep || return 1
  ie_link_is 'C:\Existing Dir\Kelvora.exe'
}

case_shortcut_unticked() {
  ie_start
  ie_click shortcut
  ie_click custom
  ie_set_dir 'C:\No Link' || return 1
  ie_click install
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\No Link')" "${IE_FILES[@]}" || return 1
  ie_expect "desktop" "$(ie_desktop_links)" ""
}

# A closing backslash gives paths with two backslashes in a row; they work.
case_trailing_backslash() {
  ie_start
  ie_click custom
  ie_set_dir 'C:\Trail\' || return 1
  ie_click install
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\Trail')" "${IE_FILES[@]}" || return 1
  ie_link_is 'C:\Trail\\Kelvora.exe'
}

# A relative directory lands beside setup.exe although it was started from elsewhere.
case_relative() {
  local app_win got
  ie_start
  ie_click custom
  ie_set_dir 'Rel Dir' || return 1
  ie_click install
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$E2E_APP/Rel Dir" "${IE_FILES[@]}" || return 1
  [ ! -e "$E2E_DIR/Rel Dir" ] || { IE_WHY="files went to the starting directory"; return 1; }
  # The link holds the relative target or the shell made it absolute against the
  # program's folder; either names the installed program.
  app_win="Z:$(tr / '\\' <<<"$E2E_APP")"
  got="$(e2e_link_target "$(ie_desktop_win)\\Kelvora.lnk")"
  IE_NOTE="shortcut -> $got"
  case "$got" in
    'Rel Dir\Kelvora.exe' | "$app_win\\Rel Dir\\Kelvora.exe") ;;
    *) IE_WHY="shortcut target '$got'"; return 1 ;;
  esac
}

ie_case quick_fresh case_quick_fresh
ie_case existing_rewritten case_existing_rewritten
ie_case shortcut_unticked case_shortcut_unticked
ie_case trailing_backslash case_trailing_backslash
ie_case relative_dir case_relative
ie_report
