#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built game as a player would, under Xvfb with the keyboard only: intro, main window,
# Start from the menu, launch, ball in flight, pause and resume, Stop, farewell, end. Every step
# waits for what the screen shows or the game reports, never for a time. Screenshots of every
# step go to OUT_DIR. Usage: player_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2"

report=$out/game.log
"$korvelin" --report-passes >"$report" 2>&1 &
game=$!

# An intro that never shows, or shows another card.
step intro-shows wait_until screen_shows 1-intro pixel_is 640 400 224,224,224

# A hand-over that leaves the intro on top or the main window unpainted.
main_painted() { colour_at_least "$1" 'rgb(255,0,0)' 3000 && pixel_is "$1" 640 400 0,0,0; }
step main-window-shows wait_until screen_shows 2-main main_painted
main=$(main_window)

# A menu the keyboard cannot open, or a Start that does not load the level: F10 opens the
# menu bar's one menu, Down marks "Begin met het spel !", Return chooses it.
focus "$main"
xdotool key F10
step f10-opens-the-menu wait_until menu_shown
shot 3-menu-open
xdotool key Down Return
step menu-closes wait_until not menu_shown
step bricks-loaded wait_until screen_shows 4-started colour_at_least 'rgb(214,49,82)' 200
step pace-runs wait_until passes_beyond 0

# A ball that does not leave the paddle, or a screen that does not follow it.
xdotool key Up
shot 5-flight-a
step ball-moves wait_until screen_shows 5-flight-b differs_from "$out/5-flight-a.png" 50

# A pause that lets the game run on under its box, or a V that does not resume it.
xdotool key p
step pause-box wait_until pause_box_shown
shot 6-paused
step paused-pace-stands-still pace_stands_still
paused_at=$(reported)
focus "$(window_of_kind DIALOG --name '^Korvelin$')"
xdotool key Return
wait_until not pause_box_shown
focus "$main"
# A ball lost meanwhile waits on the paddle: Up launches it, and does nothing to one in flight.
xdotool key v Up
step play-resumes wait_until passes_beyond "$paused_at"
shot 7-resumed-a
step screen-follows wait_until screen_shows 7-resumed-b differs_from "$out/7-resumed-a.png" 50

# A Stop that does not reach the farewell: "Stoppen" is the menu's last item, so Up from
# nothing marked wraps round to it; this time a lone Alt opens the menu.
menu "$main" alt Up Return
step farewell-opens wait_until window_shown "$farewell_title"
step farewell-shows wait_until screen_shows 8-farewell colour_at_least 'rgb(255,224,192)' 100000

# A farewell that never ends the program, or ends it with an error.
wait_for_exit "$game"
step ends-by-itself-with-status-0 test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
