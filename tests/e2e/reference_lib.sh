# Reference pictures of the setup window: what a user sees, compared unit by unit with the
# committed pictures in tests/e2e/reference/ (694 x 410 PNG, the window cropped from the
# tests' 1280 x 1024 virtual screen). Source after lib.sh and install_lib.sh (IE_W is the
# setup window's W line).
#
#   ref_shot <name>          the window cropped from a screenshot into $E2E_DIR/ref-<name>.png
#   ref_check <name>         ref_shot, then the comparison with reference/<name>.png: every
#                            unit's region of window_geometry.txt (and the whole window) may
#                            hold at most REF_PIXELS pixels farther than REF_FUZZ from the
#                            reference. A difference sets IE_WHY naming the units (the one
#                            with the largest share of differing pixels first) and leaves
#                            <name>.actual.png and <name>.diff.png (the reference with the
#                            differing pixels in red) in $REF_OUT, beside ctest's log.
#   ref_hold <unit> <name>   the pressed look: button down on the unit's centre, ref_check,
#                            then the pointer off the unit before the button comes up (no
#                            click is raised)
#   ref_hover <unit> <name>  the hovered look: the pointer on the unit's centre, ref_check
#
# KV_REF_UPDATE=1 makes ref_check write the reference instead of comparing (see the README:
# tests/e2e/update_references.sh).

REF_DIR="${KV_REF_DIR:-$KV_SOURCE/tests/e2e/reference}"
REF_OUT="$KV_BUILD/Testing/Temporary/e2e-pictures/$(basename "$0" .sh)"
# Runs agree to the pixel. The fuzz (about 30 levels a channel) and the count per unit
# leave room for a rounding of anti-aliased edges only: a swapped caption changes some
# 460 pixels of its button, a text decoded with another code page hundreds per label, a
# bar filled from the other end one column of 22 pixels per step.
REF_FUZZ=12
REF_PIXELS=8

ref_shot() {
  local name="$1" x y w h
  read -r x y w h <<<"$(cut -f6-9 <<<"$IE_W" | tr '\t' ' ')"
  e2e_screenshot "$E2E_DIR/screen-$name.png"
  convert "$E2E_DIR/screen-$name.png" -crop "${w}x${h}+${x}+${y}" +repage -strip \
    -define png:exclude-chunks=date,time "$E2E_DIR/ref-$name.png"
  rm -f "$E2E_DIR/screen-$name.png"
}

ref_check() {
  local name="$1" ref="$REF_DIR/$1.png" act="$E2E_DIR/ref-$1.png" mask="$E2E_DIR/ref-$1.mask.png"
  local found
  ref_shot "$name"
  if [ "${KV_REF_UPDATE:-0}" = 1 ]; then
    mkdir -p "$REF_DIR"
    cp "$act" "$ref"
    echo "reference written: $ref"
    return 0
  fi
  [ -f "$ref" ] || { IE_WHY="no reference picture $ref"; return 1; }
  [ "$(identify -format '%wx%h' "$act")" = "$(identify -format '%wx%h' "$ref")" ] ||
    { IE_WHY="$name: the window is $(identify -format '%wx%h' "$act"), the reference $(identify -format '%wx%h' "$ref")"; return 1; }
  # White where a pixel is farther than the fuzz from the reference.
  rm -f "$mask"
  compare -fuzz "$REF_FUZZ%" "$ref" "$act" -compose Src -highlight-color white \
    -lowlight-color black "$mask" 2>/dev/null
  [ -s "$mask" ] || { IE_WHY="$name: no comparison of $act with $ref"; return 1; }
  found="$(convert "$mask" -depth 8 txt:- |
    awk -F'[,: ]+' 'NR > 1 && !/#000000/ { print $1, $2 }' |
    awk -v limit="$REF_PIXELS" '
      FNR == NR { if ($1 !~ /^#/) { role[++n] = $1; l[n] = $2; t[n] = $3; w[n] = $4; h[n] = $5 } next }
      { for (i = 1; i <= n; i++)
          if ($1 >= l[i] && $1 < l[i] + w[i] && $2 >= t[i] && $2 < t[i] + h[i]) c[i]++ }
      END { for (i = 1; i <= n; i++)
              if (c[i] > limit) printf "%.6f %s %d/%d\n", c[i] / (w[i] * h[i]), role[i], c[i], w[i] * h[i] }
    ' "$E2E_GEOMETRY" - | sort -rn |
    awk 'NR <= 6 { printf "%s%s %s", (NR > 1 ? ", " : ""), $2, $3 } END { if (NR > 6) printf ", %d more units", NR - 6 }')"
  rm -f "$mask"
  [ -z "$found" ] && return 0
  mkdir -p "$REF_OUT"
  cp "$act" "$REF_OUT/$name.actual.png"
  compare -fuzz "$REF_FUZZ%" "$ref" "$act" "$REF_OUT/$name.diff.png" 2>/dev/null
  IE_WHY="$name differs from the reference, pixels off per unit: $found; see $REF_OUT/$name.actual.png and $name.diff.png"
  return 1
}

# A unit's centre on the screen.
ref_centre() {
  local x y
  read -r x y <<<"$(ie_centre "$1")"
  echo $(($(cut -f6 <<<"$IE_W") + x)) $(($(cut -f7 <<<"$IE_W") + y))
}

ref_hover() {
  local x y rc
  read -r x y <<<"$(ref_centre "$1")"
  xdotool mousemove --sync "$x" "$y"
  sleep 0.3
  ref_check "$2"
  rc=$?
  ie_park
  return $rc
}

ref_hold() {
  local x y rc
  read -r x y <<<"$(ref_centre "$1")"
  xdotool mousemove --sync "$x" "$y" mousedown 1
  sleep 0.3
  ref_check "$2"
  rc=$?
  ie_park
  xdotool mouseup 1
  sleep 0.2
  return $rc
}
