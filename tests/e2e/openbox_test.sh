#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a real window manager (openbox): the intro's border and hand-over, round trips
# through the info window, the message boxes and the intro during a game without the pause for
# leaving, that pause when the player does switch to another program (its box shown on return),
# and the window manager's close of every window. Menus are worked by keyboard; every step waits
# for a window, the screen or the passes the game reports. Screenshots go to OUT_DIR.
# Usage: openbox_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2" openbox

intro_shown() { window_of_kind SPLASH --class korvelin >/dev/null; }
# A pause of its own would stop the pace: play going on proves there was none, and no box.
no_pause() { plays_on && not pause_box_shown; }
# A ball lost meanwhile waits on the paddle: Up launches it, and does nothing to one in flight.
ball_moves() {
  focus "$main" || return 1
  xdotool key Up
  shot "$1-a"
  wait_until screen_shows "$1-b" differs_from "$out/$1-a.png" 50
}
# Answers the box titled PATTERN with KEY and waits until it is gone.
answer() {
  focus "$(window_of_kind DIALOG --name "$1")" || return 1
  xdotool key "$2"
  wait_until not box_shown "$1"
}

report=$out/game.log
"$korvelin" --report-passes >"$report" 2>&1 &
game=$!

# A window manager's frame round the intro, or no border of its own: its left edge is dark,
# just inside it the card's light grey.
wait_until intro_shown
intro=$(window_of_kind SPLASH --class korvelin)
eval "$(xdotool getwindowgeometry --shell "$intro" 2>/dev/null)"
step intro-inside-border wait_until screen_shows 1-intro pixel_is $((X + 2)) $((Y + HEIGHT / 2)) 224,224,224
step intro-border test "$(pixel_at "$out/1-intro.png" "$X" $((Y + HEIGHT / 2)))" != 224,224,224

# An intro that waits for a focus openbox never gives a splash window: it hands over by its timer.
step intro-hands-over wait_until window_shown "$main_title"
step intro-gone wait_until not intro_shown
main=$(main_window)
menu "$main" F10 Down Return  # "Begin met het spel !"
step playing ball_moves 2-playing

# A round trip through the info window, back by its button (Alt+A, its access key), that
# pauses the game or stops it.
menu "$main" F10 Up Up Return  # "Info TELVEX"
step info-opens wait_until window_shown '^TELVEX'
info=$(window_id '^TELVEX')
focus "$info"
wait_until painted "$info" && shot 3-info
xdotool key alt+a
step info-agreed wait_until not window_shown '^TELVEX'
step info-round-trip-no-pause no_pause
step info-round-trip-plays ball_moves 4-after-info

# An info window closed by the window manager that leaves no window, or a paused game.
menu "$main" F10 Up Up Return
wait_until window_shown '^TELVEX'
focus "$(window_id '^TELVEX')"
xdotool key alt+F4
step info-alt-f4-closes-it wait_until not window_shown '^TELVEX'
step info-alt-f4-shows-main window_shown "$main_title"
step info-alt-f4-no-pause no_pause

# The help box and the speed question taken for leaving the game; the menu opened by a lone
# Alt this time, under a window manager that takes Alt combinations for itself.
menu "$main" alt Up Up Up Up Return  # "Uitleg bij het spel"
step help-box wait_until box_shown '^Hulp bij dit spel'
answer '^Hulp bij dit spel' Return
step help-box-no-pause no_pause
menu "$main" F10 Up Up Up Up Up Return Down Return  # "Opties", its second item
step speed-box wait_until box_shown '^DE SNELHEID'
answer '^DE SNELHEID' Escape  # "Nee"
step speed-box-no-pause no_pause

# The pause box itself taken for leaving, so that V is followed by a second pause.
focus "$main"
xdotool key p
step pause-box wait_until pause_box_shown
answer '^Korvelin$' Return
focus "$main"
xdotool key v
step pause-box-no-second-pause no_pause

# The intro during a game that does not hand back, or pauses the game on its way.
menu "$main" F10 Up Up Up Return  # "Intro"
step intro-from-menu wait_until intro_shown
step intro-hands-over-again wait_until not intro_shown
step intro-round-trip-no-pause no_pause
step intro-round-trip-plays ball_moves 5-after-intro

# Switching to another program: the pace stands still at once, but the pause box waits for the
# player's return rather than take the focus from the program they went to.
xmessage -geometry 300x100+400+400 "een ander programma" &
other=$!
step leaving-stands-still pace_stands_still
step leaving-shows-no-box not pause_box_shown
shot 6-left
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null
step return-shows-the-pause-box wait_until pause_box_shown
answer '^Korvelin$' Return
focus "$main"
xdotool key v

# A main window closed by the window manager that is not Stop, and a farewell closed so that
# leaves the program running without a window.
xdotool key alt+F4
step farewell-opens wait_until window_shown "$farewell_title"
step farewell-shows wait_until screen_shows 7-farewell colour_at_least 'rgb(255,224,192)' 100000
focus "$(window_id "$farewell_title")"
xdotool key alt+F4
wait_for_exit "$game"
step farewell-alt-f4-ends-with-status-0 test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
