#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a real window manager (openbox): the intro's border and hand-over, round trips
# through the info window, the message boxes and the intro during a game without the pause for
# leaving, that pause when the player does switch to another program, and the window manager's
# close of every window. Screenshots go to OUT_DIR. Usage: openbox_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
out=$2
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
trap 'stop_openbox; stop_xvfb' EXIT
start_openbox || exit 1
wait_for_visible_window() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
main_title='^ZELMO FRAVIK - KORVELIN'
# The pause box, or any box the game opens by itself, is titled "Korvelin".
no_pause_box() { sleep "$1"; ! xdotool search --onlyvisible --name '^Korvelin$' >/dev/null 2>&1; }
# A ball lost meanwhile waits on the paddle: Up launches it, and does nothing to one in flight.
ball_moves() {
  xdotool key Up
  sleep 0.3
  shot "$1-a"
  sleep 0.3
  shot "$1-b"
  local differing
  differing=$(compare -metric AE "$out/$1-a.png" "$out/$1-b.png" null: 2>&1 | cut -d' ' -f1)
  at_least "${differing%.*}" 50
}
# Opens the game's one menu and picks the item KEY (Up or Down) pressed N times finds.
menu_pick() {
  local main
  main=$(xdotool search --onlyvisible --name "$main_title" 2>/dev/null | head -1)
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool mousemove --window "$main" 60 9 click 1
  sleep 0.4
  local i
  for ((i = 0; i < $2; i++)); do xdotool key "$1"; done
  xdotool key Return
}
menu_up() { menu_pick Up "$1"; }

"$korvelin" >"$out/game.log" 2>&1 &
game=$!

sleep 1
shot 1-intro
intro=$(xdotool search --onlyvisible --class korvelin 2>/dev/null | head -1)
eval "$(xdotool getwindowgeometry --shell "$intro" 2>/dev/null)"
# The thin border: its left edge is dark, just inside it the card's light grey.
step intro-border test "$(pixel_at "$out/1-intro.png" "$X" $((Y + HEIGHT / 2)))" != 224,224,224
step intro-inside-border test "$(pixel_at "$out/1-intro.png" $((X + 2)) $((Y + HEIGHT / 2)))" = 224,224,224

# Openbox leaves a splash window alone (no focus, no close), so the intro hands over by its timer.
step intro-hands-over wait_for_visible_window "$main_title" 6
step intro-gone test -z "$(xdotool search --onlyvisible --class korvelin 2>/dev/null | grep -x "$intro")"
sleep 1
menu_pick Down 1  # "Begin met het spel !"
sleep 0.5
xdotool key Up
sleep 0.3
step playing ball_moves 2-playing

# The info window and back by its button (Alt+A, its access key).
menu_up 2
step info-opens wait_for_window '^TELVEX' 3
sleep 0.5
shot 3-info
xdotool key alt+a
step info-agreed wait_for_window "$main_title" 3
step info-round-trip-no-pause no_pause_box 1.5
step info-round-trip-plays ball_moves 4-after-info

# The info window closed by the window manager acts as its button.
menu_up 2
wait_for_window '^TELVEX' 3
sleep 0.5
xdotool key alt+F4
sleep 1
step info-alt-f4-shows-main test -n "$(xdotool search --onlyvisible --name "$main_title" 2>/dev/null)"
step info-alt-f4-no-pause no_pause_box 1.5

# The help box and the speed question.
menu_up 4
step help-box wait_for_window '^Hulp bij dit spel' 3
sleep 0.3
xdotool key Return
step help-box-no-pause no_pause_box 1.5
menu_pick Up 5
sleep 0.3
xdotool key Down Return
step speed-box wait_for_window '^DE SNELHEID' 3
sleep 0.3
xdotool key Escape  # "Nee"
step speed-box-no-pause no_pause_box 1.5

# The pause box itself, then V.
xdotool key p
step pause-box wait_for_visible_window '^Korvelin$' 3
xdotool key Return
sleep 0.3
xdotool key v
step pause-box-no-second-pause no_pause_box 1.5

# The intro during a game, which hands over again after 3 s.
menu_up 3
sleep 1
step intro-from-menu test -n "$(xdotool search --onlyvisible --class korvelin 2>/dev/null | grep -v -x "$(xdotool search --onlyvisible --name "$main_title" | head -1)")"
sleep 3
step intro-round-trip-no-pause no_pause_box 1
step intro-round-trip-plays ball_moves 5-after-intro

# Switching to another program pauses the game.
xmessage -geometry 300x100+400+400 "een ander programma" &
other=$!
step leaving-pauses wait_for_visible_window '^Korvelin$' 4
shot 6-left
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null
xdotool search --onlyvisible --name '^Korvelin$' windowactivate --sync 2>/dev/null
xdotool key Return
sleep 0.3
xdotool search --name "$main_title" windowactivate --sync 2>/dev/null
xdotool key v

# The main window closed by the window manager is Stop; the farewell closed so ends the game.
xdotool search --name "$main_title" windowactivate --sync 2>/dev/null
xdotool key alt+F4
step farewell-opens wait_for_window '^ZELMO FRAVIK$' 3
sleep 0.5
shot 7-farewell
xdotool search --name '^ZELMO FRAVIK$' windowactivate --sync 2>/dev/null
xdotool key alt+F4
wait_for_exit "$game" 2
step farewell-alt-f4-ends-with-status-0 test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
