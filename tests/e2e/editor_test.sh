#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws a small level with the mouse and keyboard in the level editor under Xvfb, saves it,
# checks it with the game's level checker and plays it with a recorded game to a cleared level.
# Screenshots go to OUT_DIR. Usage: editor_test.sh BUILD_DIR SOURCE_DIR OUT_DIR
set -uo pipefail
build=$1
source_dir=$2
out=$3
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT

# A program folder of its own, with the game's levels but no level 1 of series 1 yet.
folder=$work/program
mkdir -p "$folder"
cp -r "$build/Data" "$build/Geluid" "$build/Beeld" "$folder/"
rm -f "$folder/Data/morvLevel11"

"$build/korvelin-editor" "$folder" >"$out/editor.log" 2>&1 &
editor=$!
step editor-opens wait_for_window 'morvLevel11' 10
((failures == 0)) || { cat "$out/editor.log"; exit 1; }
window=$(xdotool search --name 'morvLevel11' | head -1)
xdotool windowfocus "$window"

# Where the design screen lies: the red line spans its full 12000 twips at 7320 twips down.
line_width=0
for _ in $(seq 50); do
  sleep 0.2
  shot 1-empty
  read -r line_width line_height line_left line_top < <(
    convert "$out/1-empty.png" -fuzz 8% -fill black +opaque 'rgb(255,0,0)' -format '%@' info: |
      tr 'x+' '  ')
  ((line_width > 600)) && break
done
# The pixel at the centre of a brick whose top left corner is at TOP, LEFT twips.
centre() {
  awk -v top="$1" -v left="$2" -v w="$line_width" -v h="$line_height" -v x="$line_left" \
    -v y="$line_top" 'BEGIN { s = w / 12000; oy = y + h / 2 - 7320 * s
      printf "%d %d", x + (left + 225) * s + 0.5, oy + (top + 112.5) * s + 0.5 }'
}
step canvas-found test "$line_width" -gt 600

# Three bricks: violet and yellow side by side, a green one placed too far right and dragged
# into place, and a red one too many that is deleted again.
xdotool key 1 mousemove $(centre 4275 7800) click 1
xdotool key 3 mousemove $(centre 4275 8250) click 1
xdotool key 2 mousemove $(centre 2775 10500) click 1
sleep 0.3
xdotool mousemove $(centre 2775 10500) mousedown 1
for left in 10200 9900 9600 9300; do
  xdotool mousemove $(centre 2775 "$left")
  sleep 0.05
done
xdotool mouseup 1
xdotool key 4 mousemove $(centre 1500 1500) click 1
sleep 0.3
shot 2-drawn
xdotool key Delete
sleep 0.3
xdotool key ctrl+s
level=$folder/Data/morvLevel11
saved_as_drawn() {
  cmp -s "$level" <(printf '4275,7800,1\r\n4275,8250,3\r\n2775,9300,2\r\n')
}
for _ in $(seq 50); do
  saved_as_drawn && break
  sleep 0.1
done
shot 3-saved
step saved-as-drawn saved_as_drawn
"$build/korvelin" --check-levels "$folder/Data" >"$out/check.txt" 2>&1
step checker-passes-it test $? = 0

summary=$("$build/korvelin" --program-folder "$folder" --headless \
  --replay "$source_dir/tests/core/replays/first_level.replay")
echo "$summary" >"$out/summary.json"
step replay-clears-it grep -q '"level":2,' <<<"$summary"

# Test play: the game opens at once on the level, and after "Stoppen" the editor is back.
xdotool key F5
step test-play-opens-the-game wait_for_window '^ZELMO FRAVIK - KORVELIN' 10
sleep 1
game_window=$(xdotool search --name '^ZELMO FRAVIK - KORVELIN' | head -1)
violet=0
if [[ -n $game_window ]]; then
  import -window "$game_window" "$out/4-test-play.png"
  violet=$(count_colour "$out/4-test-play.png" 'rgb(164,72,197)')
fi
step test-play-shows-the-bricks test "$violet" -gt 50
# "Stoppen" is the game menu's last item: Up from the top wraps round to it.
xdotool mousemove 60 9 click 1
sleep 0.5
xdotool key Up Return
gone() { ! xdotool search --name '^ZELMO FRAVIK' >/dev/null 2>&1; }
for _ in $(seq 100); do
  gone && break
  sleep 0.1
done
step game-ends gone
xdotool windowfocus "$window"
sleep 0.5
shot 5-back

xdotool key ctrl+q
wait_for_exit "$editor" 5
step closes-without-a-question test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
