#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A recording survives the game being killed: under Xvfb a player records a game, pauses it
# and the game is killed with SIGKILL. The old recording must be untouched, the one cut short
# must lie beside it, and a headless replay of it must end with the score, chances and bricks
# the screen showed (read with OCR and by counting bricks). A later game recorded to the same
# file keeps the one cut short and, ended with Stop, replaces the old recording whole; a target
# that cannot be written is refused before any window. Every step waits for a window, a file
# or the passes the game reports. Screenshots go to OUT_DIR.
# Usage: recording_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2"

# A target that cannot be written found only once the game is under way: the program ends with
# its reason before the intro was ever painted, which it would have reported.
"$korvelin" --record "$out/no-such-folder/game.replay" --report-passes >"$out/refused.log" 2>&1 &
refused=$!
wait_for_exit "$refused"
step unwritable-target-refused test "$exit_status" = 2
step unwritable-target-named grep -q "cannot write the recording to $out/no-such-folder/game.replay" \
  "$out/refused.log"
step no-window-opened not grep -q '^intro-shown' "$out/refused.log"

old="# an earlier game
0 menu mnuStart
end 5"
echo "$old" >"$out/game.replay"
report=$out/game.log
"$korvelin" --record "$out/game.replay" --report-passes >"$report" 2>&1 &
game=$!
part=$out/game.replay.part
wait_until window_shown "$main_title"
main=$(main_window)
# Start from the menu and launch: the ball flies straight up, knocks out a brick and is lost.
menu "$main" F10 Down Return
focus "$main"
xdotool key Up
# An input that waits for the next second's flush: the launch is in the file at once.
step launch-on-disk wait_until grep -qE '^[0-9]+ keyup 38$' "$part"

# When the ball waits on the paddle again, as the game itself plays these inputs headless; the
# game is paused once the passes it reports have come that far.
launched=$(grep -E '^[0-9]+ keydown 38$' "$part" | cut -d' ' -f1)
{
  cat "$part"
  echo "end $((launched + 2000))"
} >"$out/so-far.replay"
back=$("$korvelin" --replay "$out/so-far.replay" --headless --trace |
  awk -v from="$launched" 'match($0, /^\{"pass":[0-9]+/) {
    pass = substr($0, 9, RLENGTH - 8) + 0
    if (pass > from && /"held":true/) { print pass; exit } }')
echo "launched at pass $launched, back on the paddle at pass $back"
step ball-comes-back test -n "$back"
wait_until passes_beyond "${back:-0}"
xdotool key p
step pause-box-shows wait_until pause_box_shown
# A pause that is not in the file at once, before its box waits for the player.
pause_on_disk() { grep -qE '^[0-9]+ keydown 80$' <(tail -1 "$part"); }
step pause-on-disk wait_until pause_on_disk
import -window root "$out/killed.png"
eval "$(xdotool getwindowgeometry --shell "$(window_of_kind DIALOG --name '^Korvelin$')")"
box="$X,$Y $((X + WIDTH)),$((Y + HEIGHT))"
kill -9 "$game"
wait "$game" 2>/dev/null

# A killed game that touched the old recording, or left nothing of its own.
step old-recording-untouched test "$(cat "$out/game.replay")" = "$old"
step cut-short-recording-beside-it test -f "$part"
step last-event-is-the-pause pause_on_disk

# A recording cut short that does not replay, or replays to another end than the screen showed.
"$korvelin" --replay "$part" --headless --trace >"$out/trace.txt" 2>"$out/replay.log"
step cut-short-replays test $? = 0
step cut-short-said grep -q 'cut short' "$out/replay.log"
summary=$(tail -1 "$out/trace.txt")
last_pass=$(tail -2 "$out/trace.txt" | head -1)
field() { grep -oE "\"$1\":\"?[0-9]+" <<<"$2" | grep -oE '[0-9]+$'; }
echo "replayed: $summary"

# What the screen showed, found by colour where the playfield lies: the cyan figures under the
# red line (the chances on the screen's left half, the score on its right half), and the bricks
# from 200 to 4500 twips down (under the menu bar, far above the ball waiting on the paddle),
# with the pause box painted out.
read -r screen_width screen_height < <(identify -format '%w %h' "$out/killed.png")
read -r line_width line_height _ line_top < <(red_line "$out/killed.png")
read_figure() {  # read_figure NAME LEFT WIDTH: the digits drawn in cyan there, under the line
  local top=$((line_top + line_height))
  convert "$out/killed.png" -crop "$3x$((screen_height - top))+$2+$top" +repage -fuzz 10% \
    -fill black +opaque 'rgb(0,255,255)' -fill white -opaque 'rgb(0,255,255)' -trim +repage \
    -negate -resize 300% -bordercolor white -border 20 "$out/$1.png"
  tesseract "$out/$1.png" - --psm 7 -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -d ' \n'
}
half=$((screen_width / 2))
shown_chances=$(read_figure chances 0 "$half")
shown_score=$(read_figure score "$half" "$half")
echo "on screen: chances $shown_chances, score $shown_score"
bricks_band=$(awk -v w="$line_width" -v top="$line_top" -v sw="$screen_width" 'BEGIN {
  s = w / 12000; printf "%dx%d+0+%d", sw, 4300 * s, top - 7120 * s }')
shown_bricks=$(convert "$out/killed.png" -fill black -draw "rectangle $box" -crop "$bricks_band" \
  +repage -threshold 25% \
  -define connected-components:area-threshold=150 -define connected-components:verbose=true \
  -connected-components 8 null: | grep -cE 'srgba?\(255,255,255')
step same-score test "$shown_score" = "$(field score "$summary")"
step same-chances test "$shown_chances" = "$(field kansen "$last_pass")"
step same-level test "$(field level "$summary")" = 1
step same-bricks test "$shown_bricks" = "$(field bricksVisible "$last_pass")"
step some-bricks-hit test "$(field score "$summary")" -gt 0

# The next game recorded to the same file that overwrites the one cut short, or that, ended
# with Stop, leaves anything but its complete recording in the old one's place.
cp "$part" "$out/cut-short.replay"
report=$out/second.log
"$korvelin" --record "$out/game.replay" --report-passes >"$report" 2>&1 &
game=$!
step next-game-uses-next-name wait_until test -f "$out/game.replay.2.part"
wait_until window_shown "$main_title"
main=$(main_window)
menu "$main" F10 Down Return  # "Begin met het spel !"
menu "$main" F10 Up Return    # "Stoppen"
wait_for_exit "$game"
step stopped-with-status-0 test "$exit_status" = 0
step recording-replaced-whole grep -qE '^[0-9]+ menu mnuStoppen$' <(tail -2 "$out/game.replay" | head -1)
step recording-ends-with-end-line grep -qE '^end [0-9]+$' <(tail -1 "$out/game.replay")
step temporary-file-gone test ! -e "$out/game.replay.2.part"
step cut-short-recording-kept cmp -s "$part" "$out/cut-short.replay"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
