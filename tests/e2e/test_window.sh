#!/usr/bin/env bash
# The setup window as the user first sees it: 694 x 410, centred on the 1280 x 1024
# screen, the blue skin with the caption buttons, the logo, the white title and tagline,
# the white panel with both check boxes ticked and the two install buttons, and nothing
# of the units that start hidden; unit by unit as in the reference pictures, also with the
# pointer on and pressed on each unit the journeys click, and in the directory choice.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/lib.sh"
. "$here/install_lib.sh"
. "$here/window_pixels.sh"
. "$here/reference_lib.sh"
e2e_init window

e2e_start_setup
line="$(e2e_wait_window setup.exe 40)" || e2e_fail "no setup window within 40 s"
read -r ox oy w h <<<"$(cut -f6-9 <<<"$line" | tr '\t' ' ')"
[ "$w" = 694 ] && [ "$h" = 410 ] || e2e_fail "window is ${w}x${h}, want 694x410"
[ "$ox" = 293 ] && [ "$oy" = 307 ] || e2e_fail "window at $ox,$oy, want centred at 293,307"
IE_W="$line"
ie_park
sleep 1
shot="$E2E_DIR/window.png"
e2e_screenshot "$shot"
cp "$shot" "$KV_BUILD/e2e-window.png" 2>/dev/null || true

fails=0
check() {  # check <what> <command...>: a failing command may say why in IE_WHY
  local what="$1"
  shift
  IE_WHY=""
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what${IE_WHY:+: $IE_WHY}" >&2
    fails=$((fails + 1))
  fi
}
at_least() { [ "$(wp_count "$shot" $(($1 + ox)) $(($2 + oy)) "$3" "$4" "$5" "$6")" -ge "$7" ]; }
none_but() {  # none_but <x> <y> <w> <h> <colour>: the box shows only that colour
  local total=$(( $3 * $4 ))
  [ "$(wp_count "$shot" $(($1 + ox)) $(($2 + oy)) "$3" "$4" "$5" 3)" -eq "$total" ]
}
px() { wp_near "$shot" $(($1 + ox)) $(($2 + oy)) "$3" "$4" "$5" "${6:-12}"; }

# Colour shares: quick to read when they fail, but a window of two flat colours passes
# some of them; the reference pictures below compare the content.
check "blue skin" px 30 150 0 136 255 4
check "blue skin below the title" px 600 200 0 136 255 4
check "nothing outside the window" px 700 100 0 0 0 0
check "caption buttons: white glyphs at the top right" at_least 604 0 90 30 '#FFFFFF' 10 8
check "logo: light-grey square" at_least $(e2e_rect LogoPicture) '#DCDCDC' 12 1500
check "logo: blue letters" at_least 320 50 50 40 '#2060D0' 25 30
check "title Kelvora in white" at_least $(e2e_rect ProductTitleLabel) '#FFFFFF' 3 300
check "tagline in white" at_least $(e2e_rect TaglineLabel) '#FFFFFF' 3 100
check "white panel" none_but 20 250 50 10 '#FFFFFF'
check "agreement box ticked" px 19 382 0 136 255 30
check "shortcut box ticked" px 267 381 0 136 255 30
check "agreement text in blue" at_least 40 376 200 24 '#0088FF' 15 40
check "quick install button face" at_least $(e2e_rect QuickInstallButton) '#30B9FF' 6 5000
check "quick install caption in white" at_least 300 290 80 30 '#FFFFFF' 3 60
check "custom install pill" at_least $(e2e_rect CustomInstallButton) '#1D8DFA' 8 1000
check "custom install caption in white" at_least 580 378 80 20 '#FFFFFF' 3 40
check "hidden directory label: nothing" none_but 78 264 80 17 '#FFFFFF'
check "hidden directory field left of the button: nothing" none_but 160 265 60 17 '#FFFFFF'
check "hidden browse button: nothing" none_but $(e2e_rect BrowseButton) '#FFFFFF'
check "hidden progress bar left of the button: nothing" none_but 144 302 76 24 '#FFFFFF'
check "hidden install button below the quick one: nothing" none_but 224 331 232 20 '#FFFFFF'


# The looks, each against its reference picture (ref_check, ref_hover, ref_hold).
check "start" ref_check start
# The install buttons' skins draw the same face under the pointer and pressed; the check
# boxes the same hovered and pressed; the caption buttons and the folder button have a
# picture for each.
for unit in quick custom; do
  check "$unit hovered" ref_hover "$unit" start
  check "$unit pressed" ref_hold "$unit" start
done
for unit in agree shortcut; do
  check "$unit hovered" ref_hover "$unit" "start-hover-$unit"
  check "$unit pressed" ref_hold "$unit" "start-hover-$unit"
done
check "close hovered" ref_hover close start-hover-close
check "close pressed" ref_hold close start-pressed-close
check "start again after presses released off their units" ref_check start
ie_click custom
check "directory choice" ref_check custom
check "install hovered" ref_hover install custom
check "install pressed" ref_hold install custom
check "browse hovered" ref_hover browse custom-hover-browse
check "browse pressed" ref_hold browse custom-pressed-browse

[ "$fails" -eq 0 ] || e2e_fail "$fails look checks failed (screenshot: $shot)"
echo "window checks passed"
