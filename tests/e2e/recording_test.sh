#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A recording survives the game being killed: under Xvfb a player records a game, pauses it
# and the game is killed with SIGKILL. The old recording must be untouched, the one cut short
# must lie beside it, and a headless replay of it must end with the score, chances and bricks
# the screen showed (read with OCR and by counting bricks). A later game recorded to the same
# file keeps the one cut short and, ended with Stop, replaces the old recording whole; a target
# that cannot be written is refused before any window. Screenshots go to OUT_DIR.
# Usage: recording_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.replay "$out"/*.part
source "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
trap stop_xvfb EXIT

# A target that cannot be written is refused before the intro opens.
"$korvelin" --record "$out/no-such-folder/game.replay" >"$out/refused.log" 2>&1 &
refused=$!
wait_for_exit "$refused" 3
step unwritable-target-refused-at-once test "$exit_status" = 2
step unwritable-target-named grep -q "cannot write the recording to $out/no-such-folder/game.replay" \
  "$out/refused.log"
step no-window-opened test -z "$(xdotool search --name 'KORVELIN' 2>/dev/null)"

old="# an earlier game
0 menu mnuStart
end 5"
echo "$old" >"$out/game.replay"
"$korvelin" --record "$out/game.replay" >"$out/game.log" 2>&1 &
game=$!
wait_for_window '^ZELMO FRAVIK - KORVELIN' 8
sleep 0.5
# Start from the menu and launch: the ball flies straight up, knocks out a brick after three
# seconds and is lost half a second later; pause once it waits on the paddle again.
xdotool mousemove 60 9 click 1
sleep 0.5
xdotool key Down Return
sleep 0.5
xdotool key Up
sleep 5
xdotool key p
step pause-box-shows wait_for_window '^Korvelin$' 3
# The recording is on disk within a second.
sleep 1.5
import -window root "$out/killed.png"
kill -9 "$game"
wait "$game" 2>/dev/null

step old-recording-untouched test "$(cat "$out/game.replay")" = "$old"
part="$out/game.replay.part"
step cut-short-recording-beside-it test -f "$part"
step last-event-is-the-pause grep -qE '^[0-9]+ keydown 80$' <(tail -1 "$part")

"$korvelin" --replay "$part" --headless --trace >"$out/trace.txt" 2>"$out/replay.log"
step cut-short-replays test $? = 0
step cut-short-said grep -q 'cut short' "$out/replay.log"
summary=$(tail -1 "$out/trace.txt")
last_pass=$(tail -2 "$out/trace.txt" | head -1)
field() { grep -oE "\"$1\":\"?[0-9]+" <<<"$2" | grep -oE '[0-9]+$'; }
echo "replayed: $summary"

# What the screen showed: the figures after "Je hebt nog" and "je score :", and the bricks.
read_number() {  # read_number NAME CROP: the digits in that part of the screenshot
  convert "$out/killed.png" -crop "$2" +repage -negate -colorspace gray -resize 300% \
    -bordercolor white -border 20 "$out/$1.png"
  tesseract "$out/$1.png" - --psm 7 -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -d ' \n'
}
shown_chances=$(read_number chances 60x44+285+658)
shown_score=$(read_number score 120x44+1055+658)
echo "on screen: chances $shown_chances, score $shown_score"
shown_bricks=$(convert "$out/killed.png" -crop 1280x220+0+40 +repage -threshold 25% \
  -define connected-components:area-threshold=150 -define connected-components:verbose=true \
  -connected-components 8 null: | grep -c 'srgb(255,255,255)')
step same-score test "$shown_score" = "$(field score "$summary")"
step same-chances test "$shown_chances" = "$(field kansen "$last_pass")"
step same-level test "$(field level "$summary")" = 1
step same-bricks test "$shown_bricks" = "$(field bricksVisible "$last_pass")"
step some-bricks-hit test "$(field score "$summary")" -gt 0

# The next game recorded to the same file leaves the one cut short alone and, ended with
# Stop, puts its complete recording in the old one's place.
cp "$part" "$out/cut-short.replay"
"$korvelin" --record "$out/game.replay" >"$out/second.log" 2>&1 &
game=$!
wait_for_window '^ZELMO FRAVIK - KORVELIN' 8
sleep 0.5
step next-game-uses-next-name test -f "$out/game.replay.2.part"
xdotool mousemove 60 9 click 1
sleep 0.5
xdotool key Down Return
sleep 1
xdotool mousemove 60 9 click 1
sleep 0.5
xdotool key Up Return
wait_for_exit "$game" 8
step stopped-with-status-0 test "$exit_status" = 0
step recording-replaced-whole grep -qE '^[0-9]+ menu mnuStoppen$' <(tail -2 "$out/game.replay" | head -1)
step recording-ends-with-end-line grep -qE '^end [0-9]+$' <(tail -1 "$out/game.replay")
step temporary-file-gone test ! -e "$out/game.replay.2.part"
step cut-short-recording-kept cmp -s "$part" "$out/cut-short.replay"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
