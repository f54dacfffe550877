# Pixel checks on a screenshot of the setup window (source after lib.sh).
#   wp_count <png> <x> <y> <w> <h> <colour> <fuzz%>   pixels of about that colour in the box
#   wp_near <png> <x> <y> <r> <g> <b> <tolerance>      true when one pixel is about that colour

wp_count() {
  local png="$1" x="$2" y="$3" w="$4" h="$5" colour="$6" fuzz="$7"
  convert "$png" -crop "${w}x${h}+${x}+${y}" +repage -fuzz "$fuzz%" \
    -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -format '%[fx:round(mean*w*h)]' info:
}

wp_near() {
  local png="$1" x="$2" y="$3" r="$4" g="$5" b="$6" tol="$7" got
  got="$(e2e_pixel "$png" "$x" "$y")"
  set -- $got
  [ $# -eq 3 ] || return 1
  local dr=$(( $1 - r )) dg=$(( $2 - g )) db=$(( $3 - b ))
  [ ${dr#-} -le "$tol" ] && [ ${dg#-} -le "$tol" ] && [ ${db#-} -le "$tol" ]
}
