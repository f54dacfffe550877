#!/usr/bin/env bash
# The directory choice: the folder browser with its prompt, modal over the setup window
# (which takes no input while it is open and is enabled and active again after it); cancel
# and a folder without a file-system path keep the text, a chosen folder gives folder +
# "\VoVIP" (a drive root keeps its backslash), typing after browsing edits the browsed
# text, and "安  装" installs into what the field holds, spaces and Chinese included.
# Wine's browser shows no edit box, so folders are chosen in its tree by keyboard.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
e2e_init browse
ie_check_carried

# The setup window and the program's hidden owner window take no input.
ie_modal_while_open() {
  ie_expect "setup window enabled while the browser is open" "$(ie_enabled)" 0 || return 1
  ie_expect "owner window enabled while the browser is open" \
    "$(ie_windows | awk -F'\t' '$1 == "W" && $5 == "KvRuntimeOwner" { print $11; exit }')" 0
}

# After the browser: enabled, active and in the foreground again.
ie_back_after_close() {
  local got
  got="$(wine "$E2E_FOCUS" "$IE_HWND" 2>/dev/null | tr -d '\r')"
  ie_expect "after the browser" "$got" "foreground $IE_HWND active $IE_HWND enabled 1"
}

# browse_to <what> <want> <keys...>: opens the browser, chooses by the keys and checks the
# field's text, and the setup window taking input again.
browse_to() {
  local what="$1" want="$2"
  shift 2
  ie_browser_open || return 1
  ie_browser_pick "$@" || return 1
  ie_expect "$what" "$(ie_dir_text)" "$want" || return 1
  ie_back_after_close
}

case_browse() {
  local l t w h
  mkdir -p "$(ie_host 'C:\Browse Target')"
  ie_start
  ie_click custom

  ie_browser_open || return 1
  ie_modal_while_open || return 1
  # A click on the part of "安  装" beside the browser (its right end) reaches nothing.
  read -r l t w h <<<"$(ie_rect install)"
  e2e_click "$IE_W" $((l + w - 16)) $((t + h / 2))
  sleep 0.5
  ie_expect "open dialogs after a click on the setup window" "$(ie_box_now)" \
    "${IE_BOX}" || return 1
  [ ! -e "$(ie_host 'C:\VoVIP')" ] || { IE_WHY="a click behind the browser installed"; return 1; }
  ie_press "$IE_CANCEL" || return 1
  ie_expect "text after cancel" "$(ie_dir_text)" 'C:\VoVIP' || return 1
  ie_back_after_close || return 1

  # The recycle bin has no file-system path: as cancel.
  browse_to "text after a virtual folder" 'C:\VoVIP' "${IE_TREE_RECYCLE[@]}" || return 1
  browse_to "drive root chosen" 'C:\\VoVIP' "${IE_TREE_DRIVE_C[@]}" || return 1
  browse_to "folder chosen" 'C:\Browse Target\VoVIP' "${IE_TREE_C_FIRST[@]}" || return 1
  browse_to "same folder again" 'C:\Browse Target\VoVIP' "${IE_TREE_C_FIRST[@]}" || return 1

  # Typing after browsing edits the browsed text; the edited text is installed into.
  ie_click edit
  xdotool key End
  xdotool type --delay 15 ' 2'
  sleep 0.3
  ie_expect "edited text" "$(ie_dir_text)" 'C:\Browse Target\VoVIP 2' || return 1
  ie_click install
  ie_installed 'C:\Browse Target\VoVIP 2'
}

# Typed with spaces and Chinese characters (xdotool types them into Wine's EDIT here).
case_typed_chinese() {
  local text='C:\Kelvora 安装 目录'
  ie_start
  ie_click custom
  ie_set_dir "$text" || return 1
  ie_click install
  ie_installed "$text"
}

ie_case browse case_browse
ie_case typed_chinese case_typed_chinese
ie_report
