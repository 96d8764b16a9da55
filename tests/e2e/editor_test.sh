#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws a small level with the mouse and keyboard in the level editor under Xvfb, saves it from
# the menu, checks it with the game's level checker and plays it with a recorded game to a
# cleared level. Menus are worked by keyboard; every step waits for a window, the screen, a file
# or a process. Screenshots go to OUT_DIR. Usage: editor_test.sh BUILD_DIR SOURCE_DIR OUT_DIR
set -uo pipefail
build=$1
source_dir=$2
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$3"

source "$(dirname "$0")/editor.sh"
open_editor || exit 1

# Placing, colours, dragging and deleting that go astray: violet and yellow side by side, a
# green one placed too far right and dragged into place, and a red one too many that is
# deleted again. The server hands the program every key and move in the order sent.
xdotool key 1 mousemove $(centre 4260 7695) click 1
xdotool key 3 mousemove $(centre 4260 8175) click 1
xdotool key 2 mousemove $(centre 2910 10575) click 1 mousedown 1
for left in 10335 9855 9375 9135; do
  xdotool mousemove --sync $(centre 2910 "$left")
done
xdotool mouseup 1
xdotool key 4 mousemove $(centre 1560 1455) click 1
step red-brick-drawn wait_until screen_shows 2-drawn colour_at_least 'rgb(214,49,82)' 100
xdotool key Delete
# The pointer leaves the canvas, whose tooltip would stand where a menu is looked for.
xdotool mousemove 1279 799

# A menu the keyboard cannot reach, or a save that writes other bricks or another order:
# a lone Alt opens "Bestand", whose first item is "Opslaan".
saved_as_drawn() {
  cmp -s "$level" <(printf '4260,7695,1\r\n4260,8175,3\r\n2910,9135,2\r\n')
}
step saved-from-the-menu menu "$window" alt Down Return
step saved-as-drawn wait_until saved_as_drawn
shot 3-saved
"$build/korvelin" --check-levels "$folder/Data" >"$out/check.txt" 2>&1
step checker-passes-it test $? = 0

# A saved level the game plays otherwise than the editor drew it.
summary=$("$build/korvelin" --program-folder "$folder" --headless \
  --replay "$source_dir/tests/core/replays/first_level.replay")
echo "$summary" >"$out/summary.json"
step replay-clears-it grep -q '"level":2,' <<<"$summary"

# A test play that does not open the game at once on the level, or does not give the editor
# back after the game's "Stoppen" (its menu's last item: Up from nothing marked wraps to it).
xdotool key F5
step test-play-opens-the-game wait_until window_shown "$main_title"
game_window=$(main_window)
game_shows_bricks() {
  import -window "$game_window" "$out/4-test-play.png" &&
    colour_at_least "$out/4-test-play.png" 'rgb(164,72,197)' 50
}
step test-play-shows-the-bricks wait_until game_shows_bricks
menu "$game_window" F10 Up Return
step game-ends wait_until not window_shown '^ZELMO FRAVIK'
# The editor takes keys again once it has seen the game end: F10 opens its menu then, and
# leaves an open one open, so it is pressed until the menu shows.
f10_opens_menu() { menu_shown || { xdotool key F10 && false; }; }
focus "$window"
step editor-takes-keys-again wait_until f10_opens_menu
shot 5-back

# An editor that asks about changes it has saved, or does not end: "Afsluiten" is the last
# item of "Bestand".
xdotool key Up Return
wait_for_exit "$editor"
step closes-without-a-question test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
