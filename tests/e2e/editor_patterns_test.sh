#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each of the game's nine levels redrawn from an empty level in the level editor under openbox,
# as an author would, with the mouse and the keyboard, and saved: the file must be the shipped
# one byte for byte. Every key and every mouse action (a click, a drag from press to release)
# counts as one action; the count of each level is printed, beside what LBreakout2's editor
# needs for it (a click or a freehand drag for each run of bricks side by side in one colour,
# one action for each colour, one to save). Each level starts from the editor's defaults.
# Screenshots go to OUT_DIR. Usage: editor_patterns_test.sh BUILD_DIR OUT_DIR
set -uo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2" openbox
export XDG_DATA_HOME=$work/share
source "$(dirname "$0")/editor.sh"

actions=0
act() {
  actions=$((actions + 1))
  "$@"
}
k() { local key; for key; do act xdotool key "$key"; done; }  # k KEY...: one action a key
c() { act xdotool mousemove $(centre "$1" "$2") click 1; }  # c TOP LEFT
d() { act drag_from "$@"; }                                  # d TOP LEFT TOP LEFT
drag_from() {
  xdotool mousemove $(centre "$1" "$2") mousedown 1
  xdotool mousemove --sync $(centre $((($1 + $3) / 2)) $((($2 + $4) / 2)))
  xdotool mousemove --sync $(centre "$3" "$4")
  xdotool mouseup 1
}
grid_across() { k alt+r $(fold -w1 <<<"$1") Return; }  # the grid's step across, typed

# Rows of centred colours: a stroke of the pen a row.
draw_12() {
  k 4; c 480 5775; d 750 5295 750 6255
  k 3; d 1020 4815 1020 6735; d 1290 4335 1290 7215
  k 2; d 1560 3855 1560 7695
  k 1; d 1830 3375 1830 8175
}
# Every other place, a colour a row: clicks with symmetric drawing, then ordered for reading.
draw_11() {
  k m 4; c 480 2895; c 480 3855; c 480 4815; c 480 5775
  k 3; c 1020 3375; c 1020 4335; c 1020 5295
  k 2; c 1560 2895; c 1560 3855; c 1560 4815; c 1560 5775
  k 1; c 2100 3375; c 2100 4335; c 2100 5295
  k ctrl+r
}
# A frame with a cross inside, symmetric.
draw_13() {
  k m 4 l; d 480 2895 480 4815; d 2640 2895 2640 4815; d 750 2895 1020 2895; d 2100 2895 2370 2895
  k 3; d 1020 4335 1290 4335; d 1830 4335 2100 4335
  k 2; c 1290 5775; c 1830 5775; c 1560 5295
  k 1; c 1560 5775
  k ctrl+r
}
# Diamonds of diagonals with corners, symmetric.
draw_21() {
  k m l 4; d 480 5775 1560 3855; d 1830 4335 2640 5775
  d 480 1455 480 1935; c 750 1455; c 2370 1455; d 2640 1455 2640 1935
  k 3; d 750 5775 1560 4335; d 1830 4815 2370 5775
  k 2; d 1020 5775 1560 4815; d 1830 5295 2100 5775
  k 1; d 1290 5775 1830 5775; c 1560 5295
  k ctrl+r
}
# Two blocks and a zigzag, a row of alternating colours.
draw_22() {
  k l; d 480 4815 1290 3375; d 480 4335 1290 2895; d 1560 3375 2100 4335; d 1560 3855 2100 4815
  k r; d 480 1935 2100 2415
  k 3; d 480 6735 1290 7215; d 480 9135 1290 9615; d 1560 7215 1830 7695; d 1560 8655 1830 9135
  d 2100 7695 2100 8655; c 2370 8175
  k m 4; c 2640 4335; c 2640 5295
  k 2; c 2640 4815; c 2640 5775
  k ctrl+r
}
# Rows every other place, shifted by half a step from row to row: the grid 960 across, laid
# through a brick of each kind of row.
draw_23() {
  grid_across 960
  k l 4; d 480 1455 480 10095; k 2; d 1020 1455 1020 10095
  k 4; d 1560 1455 1560 10095; k 2; d 2100 1455 2100 10095
  grid_across 480
  k 3; c 750 1935; k ctrl+g
  grid_across 960
  d 750 1935 750 9615; k 1; d 1290 1935 1290 9615
  k 3; d 1830 1935 1830 9615; k 1; d 2370 1935 2370 9615
  k ctrl+r
}
# Four full rows.
draw_31() {
  k 4; d 480 975 480 10575; k 3; d 750 975 750 10575
  k 2; d 1290 975 1290 10575; k 1; d 1560 975 1560 10575
}
# A frame and a diamond of colour bands, symmetric about both axes.
draw_32() {
  k l m shift+m 4; d 480 495 480 4335; d 750 495 1830 495; c 2370 5775
  k 1; d 750 5775 2370 2895; d 1020 5775 2370 3375
  k 2; d 1290 5775 2370 3855; d 1560 5775 2370 4335
  k 3; d 1830 5775 2370 4815; d 2100 5775 2370 5295
  k ctrl+r
}
# Rows cut by two diagonals, and a last row of every colour.
draw_33() {
  k l m; d 480 975 480 1455; d 480 2415 480 5775
  k 2; d 750 975 750 1935; d 750 2895 750 5775
  k 3; d 1020 975 1020 2415; d 1020 3375 1020 5775
  k 4; d 1290 975 1290 2895; d 1290 3855 1290 5775
  k 1; d 1560 975 1560 3375; d 1560 4335 1560 5775
  k 2; d 1830 975 1830 3855; d 1830 4815 1830 5775
  k 3; d 2100 975 2100 4335; c 2100 5295; c 2100 5775
  k 4; d 2370 975 2370 4815; c 2370 5775
  k m; c 2910 975; c 2910 4815; c 2910 8655
  k 3; c 2910 1935; c 2910 5775; c 2910 9615
  k 2; c 2910 2895; c 2910 6735; c 2910 10575
  k 1; c 2910 3855; c 2910 7695
  k ctrl+r
}

declare -A lbreakout2=([11]=31 [12]=11 [13]=30 [21]=52 [22]=39 [23]=81 [31]=9 [32]=72 [33]=40)
saved_as() { cmp -s "$level" "$1"; }
# KORVELIN_PATTERNS="23 31" draws those alone.
for number in ${KORVELIN_PATTERNS:-11 12 13 21 22 23 31 32 33}; do
  export XDG_CONFIG_HOME=$work/config-$number
  rm -f "$level"
  # Each level on its own: one that failed does not keep the next from opening.
  failed_before=$failures
  failures=0
  open_editor || exit 1
  failures=$failed_before
  actions=0
  "draw_$number"
  k ctrl+s
  step "level-$number-redrawn" wait_until saved_as "$build/Data/morvLevel$number"
  shot "level-$number"
  cp "$level" "$out/morvLevel$number"
  echo "morvLevel$number: $actions actions (LBreakout2's editor: ${lbreakout2[$number]})"
  xdotool key ctrl+q
  wait_for_exit "$editor"
done

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
