#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built game as a player would, under Xvfb with the mouse and keyboard: intro, main
# window, Start from the menu, launch, ball in flight, pause and resume, Stop, farewell, end.
# Screenshots of every step go to OUT_DIR. Usage: player_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
trap stop_xvfb EXIT

"$korvelin" >"$out/game.log" 2>&1 &
game=$!

sleep 1
shot 1-intro
step intro-shows test "$(pixel_at "$out/1-intro.png" 640 400)" = 224,224,224

wait_for_window '^ZELMO FRAVIK - KORVELIN' 6
sleep 3
shot 2-main
step main-window-shows at_least "$(count_colour "$out/2-main.png" 'rgb(255,0,0)')" 3000
step intro-gone test "$(pixel_at "$out/2-main.png" 640 400)" = 0,0,0

# The menu bar's one menu, then its first item, "Begin met het spel !".
xdotool mousemove 60 9 click 1
sleep 0.5
shot 3-menu-open
xdotool key Down Return
sleep 0.5
shot 4-started
step bricks-loaded at_least "$(count_colour "$out/4-started.png" 'rgb(214,49,82)')" 200

xdotool key Up
sleep 0.3
shot 5-flight-a
sleep 0.3
shot 5-flight-b
differing=$(compare -metric AE "$out/5-flight-a.png" "$out/5-flight-b.png" null: 2>&1 | cut -d' ' -f1)
step ball-moves at_least "${differing%.*}" 50

xdotool key p
step pause-message wait_for_window '^Korvelin$' 3
sleep 0.3
shot 6-paused
xdotool key Return
sleep 0.3
xdotool key v
sleep 0.3
shot 7-resumed-a
sleep 0.3
shot 7-resumed-b
differing=$(compare -metric AE "$out/7-resumed-a.png" "$out/7-resumed-b.png" null: 2>&1 | cut -d' ' -f1)
step play-resumes at_least "${differing%.*}" 50

# "Stoppen" is the menu's last item: Up from the top wraps round to it.
xdotool mousemove 60 9 click 1
sleep 0.5
xdotool key Up Return
step farewell-opens wait_for_window '^ZELMO FRAVIK$' 3
sleep 0.5
shot 8-farewell
step farewell-shows at_least "$(count_colour "$out/8-farewell.png" 'rgb(255,224,192)')" 100000

wait_for_exit "$game" 5
step ends-by-itself-with-status-0 test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
