#!/usr/bin/env bash
# The agreement box and the panel's states, by mouse. Unticked, the install buttons show
# their disabled look and clicks on them do nothing (no state move, no warning, no
# install); ticked again they look and work as before. The directory field and the folder
# browser stay usable while unticked. After an install, toggling the box brings no button
# back. Each state matches its reference picture.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/reference_lib.sh"
e2e_init panel_states
ie_check_carried

# A point of the agreement box's tick mark.
agree_tick() {
  local l t w h
  read -r l t w h <<<"$(ie_rect agree)"
  ie_px "$1" $((l + 3)) $((t + 6))
}

# "极速安装" and "自定义安装": disabled and dead while unticked; after several toggles that
# end ticked, enabled, and "自定义安装" shows the directory group with the preset text
# and an enabled "安  装" (disabled while hidden, enabled again with the other two).
case_quick_state() {
  local shot quick0 custom0 quick1 custom1
  ie_start
  shot="$(ie_shot quick-ticked)"
  # The pill keeps its face when disabled; its caption turns grey.
  quick0="$(ie_face "$shot" quick)" custom0="$(ie_white "$shot" custom)"
  ie_click agree
  shot="$(ie_shot quick-unticked)"
  quick1="$(ie_face "$shot" quick)" custom1="$(ie_white "$shot" custom)"
  IE_NOTE="极速安装 face $quick0 -> $quick1, 自定义安装 white $custom0 -> $custom1"
  ref_check start-unticked || return 1
  [ "$custom0" -ge 40 ] && [ "$custom1" -lt $((custom0 / 2)) ] ||
    { IE_WHY="自定义安装's caption: $custom0 white pixels ticked, $custom1 unticked"; return 1; }
  ie_click quick
  ie_click custom
  ie_no_box 2 || { IE_WHY="a disabled button opened '$(ie_box_now)'"; return 1; }
  ie_expect "directory field after a click on disabled 自定义安装" "$(ie_dir_shown)" 0 || return 1
  [ ! -e "$(ie_host 'C:\VoVIP')" ] || { IE_WHY="a disabled 极速安装 installed"; return 1; }
  ie_click agree
  ie_click agree
  ie_click agree
  shot="$(ie_shot quick-ticked-again)"
  ie_expect "极速安装 ticked again" "$(ie_face "$shot" quick)" "$quick0" || return 1
  ie_expect "自定义安装's white caption ticked again" "$(ie_white "$shot" custom)" "$custom0" || return 1
  ref_check start || return 1
  ie_click custom
  ie_expect "directory field shown" "$(ie_dir_shown)" 1 || return 1
  ie_expect "directory text" "$(ie_dir_text)" 'C:\VoVIP' || return 1
  shot="$(ie_shot choose-dir)"
  ie_expect "安  装 enabled (the same face as 极速安装)" "$(ie_face "$shot" install)" "$quick0"
}

# In the directory choice, unticking disables "安  装" alone: the field can be emptied
# and a click on "安  装" gives not even the empty-directory warning; the browser still
# fills the field. Ticked again, "安  装" installs what the field holds. After the
# install the box still toggles, and nothing of the panel comes back.
case_choose_dir_state() {
  local shot install0 install1 fill agree0
  ie_start
  ie_click custom
  shot="$(ie_shot dir-ticked)"
  install0="$(ie_face "$shot" install)"
  ie_click agree
  shot="$(ie_shot dir-unticked)"
  install1="$(ie_face "$shot" install)"
  IE_NOTE="安  装 face $install0 -> $install1"
  ref_check custom-unticked || return 1
  ie_set_dir "" || return 1
  ie_click install
  ie_no_box 2 || { IE_WHY="a disabled 安  装 opened '$(ie_box_now)'"; return 1; }
  ie_browser_open || return 1
  ie_browser_pick "${IE_TREE_DRIVE_C[@]}" || return 1
  ie_expect "browsed while unticked" "$(ie_dir_text)" 'C:\\VoVIP' || return 1
  shot="$(ie_shot dir-browsed)"
  ie_expect "安  装 still disabled" "$(ie_face "$shot" install)" "$install1" || return 1
  ie_click agree
  shot="$(ie_shot dir-ticked-again)"
  ie_expect "安  装 ticked again" "$(ie_face "$shot" install)" "$install0" || return 1
  ie_click install
  ie_outcome 安装成功 100 || return 1
  ie_check_files "$(ie_host 'C:\VoVIP')" "${IE_FILES[@]}" || return 1

  ie_park
  ref_check installed || return 1
  shot="$(ie_shot installed)"
  fill="$(ie_bar "$shot")" agree0="$(agree_tick "$shot")"
  ie_click agree
  ref_check installed-unticked || return 1
  shot="$(ie_shot installed-unticked)"
  ie_expect "bar after unticking" "$(ie_bar "$shot")" "$fill" || return 1
  ie_click agree
  shot="$(ie_shot installed-ticked)"
  ie_expect "bar after ticking" "$(ie_bar "$shot")" "$fill" || return 1
  ie_expect "agreement box ticked" "$(agree_tick "$shot")" "$agree0" || return 1
  ref_check installed || return 1
  ie_expect "directory field" "$(ie_dir_shown)" 0 || return 1
  ie_no_second_install
}

ie_case quick_state case_quick_state
ie_case choose_dir_state case_choose_dir_state
ie_report
