#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and the level editor under sway, a Wayland compositor, headless, as a player would
# use them: natively through Wayland and again through Xwayland. The keyboard is a lasting
# virtual one (wtype), the screen is read with grim and the windows with `swaymsg -t get_tree`.
# Checked: the intro without a title bar, centred; the main window filling the screen; a game
# begun with the keyboard alone (F10); the pause on leaving, which leaves the focus where the
# player went and shows its box on the game's window on return; a keyboard that goes away,
# which is not leaving; the info window; every window closed by the compositor; the editor's
# test play; no warnings on standard error. Screenshots go to OUT_DIR.
# Usage: sway_test.sh KORVELIN OUT_DIR
set -uo pipefail
build=$(dirname "$(realpath "$1")")
out=$2
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
source "$(dirname "$0")/wayland.sh"

if ! command -v sway >/dev/null; then
  echo "SKIP: sway is not installed (tools/setup installs it)"
  exit 77
fi
prepare_session "$build" || exit 1
trap end_session EXIT

cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution 1280x800
xwayland enable
exec env >$run_dir/session.env
EOF
start_as_user env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" >"$out/sway.log" 2>&1
if ! read_session_env; then
  echo "SKIP: sway cannot run here:"
  tail -5 "$out/sway.log"
  exit 77
fi
# The keyboard a player has plugged in; each wtype below adds one for its keys.
start_as_user wtype -s 1200000 2>/dev/null
keyboard=$started

# Types keys, one keyboard for them all, paced as a player's fingers are. Under Xwayland a key
# may be lost while the X server takes on the new keyboard's keymap, so what waits on a key's
# effect types it again where that is harmless (V, Up, F10).
key() {
  local keys=() name
  for name in "$@"; do keys+=(-k "$name"); done
  as_user wtype -d 60 "${keys[@]}"
}
shot() { as_user grim - >"$out/$1.png"; }

# The windows whose title matches $1, one a line: "app focused floating workspace x y w h
# border", app being the Wayland app_id or the X11 class.
windows() {
  as_user swaymsg -t get_tree | python3 -c '
import json, re, sys
title = re.compile(sys.argv[1])
def walk(node, workspace):
    if node["type"] == "workspace":
        workspace = node["name"]
    if node["type"] in ("con", "floating_con") and title.search(node.get("name") or ""):
        r = node["rect"]
        app = node.get("app_id") or (node.get("window_properties") or {}).get("class", "")
        print(app, int(node["focused"]), int(node["type"] == "floating_con"), workspace,
              r["x"], r["y"], r["width"], r["height"], node["border"])
    for child in node["nodes"] + node["floating_nodes"]:
        walk(child, workspace)
walk(json.load(sys.stdin), "")' "$1"
}
has_window() { [[ -n $(windows "$1") ]]; }
no_window() { [[ -z $(windows "$1") ]]; }
focused() { [[ $(windows "$1" | awk '{ print $2 }') == *1* ]]; }
# Field $2 (as numbered above, from 1) of the first window titled $1.
window_field() { windows "$1" | awk -v f="$2" 'NR == 1 { print $f }'; }
# The centre of window $1 lies on that of window $2: across within 2 pixels, down within a
# title bar's height (the tree gives a window's area without its title bar, whose height
# differs between a floating box and a tiled window).
centred_on() {
  local a b
  a=($(windows "$1" | head -1)) b=($(windows "$2" | head -1))
  ((${#a[@]} && ${#b[@]})) || return 1
  local dx=$((2 * a[4] + a[6] - 2 * b[4] - b[6])) dy=$((2 * a[5] + a[7] - 2 * b[5] - b[7]))
  ((dx * dx <= 16 && dy * dy <= 60 * 60))
}
# Two screenshots taken one after the other differ where the ball flies.
moving() {
  shot moving-a
  shot moving-b
  local differing
  differing=$(compare -metric AE "$out/moving-a.png" "$out/moving-b.png" null: 2>&1 | cut -d' ' -f1)
  at_least "${differing%.*}" 50
}
# The screen differs from screenshot $1 in at least 500 pixels (a menu opened, a box shown).
changed_since() {
  shot now
  local differing
  differing=$(compare -metric AE "$out/$1.png" "$out/now.png" null: 2>&1 | cut -d' ' -f1)
  at_least "${differing%.*}" 500
}
# The intro's card fills the middle of the screen; the screenshot is kept as $1.
intro_on_screen() {
  shot "$1"
  test "$(pixel_at "$out/$1.png" 640 400)" = 224,224,224
}
# The red bricks of a level are on the screen.
bricks_shown() {
  shot now
  at_least "$(count_colour "$out/now.png" 'rgb(214,49,82)')" 200
}
# F10 and the keys that pick an item of the game's menu, waiting for the menu to open.
menu_opens() {
  key F10
  changed_since before-menu
}
menu() {
  shot before-menu
  wait_until menu_opens || return 1
  key "$@" Return
}
# V resumes a paused game and Up launches a ball held on the paddle (neither does anything
# else): the ball flies.
plays() {
  key v Up
  moving
}

main_title='^ZELMO FRAVIK - KORVELIN'
box_title='^Korvelin$'
terminal_title='^Wayland Terminal$'

# play PLATFORM: one player's session with the game, through the Qt platform PLATFORM.
play() {
  local platform=$1 name log err game
  name=$([[ $platform == wayland ]] && echo native || echo xwayland)
  log=$out/$name-game.log err=$out/$name-game.err
  start_as_user env QT_QPA_PLATFORM="$platform" "$work/korvelin" --report-passes >"$log" 2>"$err"
  game=$started

  step "$name intro-painted" wait_until grep -q '^intro-shown' "$log"
  step "$name intro-card-centred" wait_until intro_on_screen "$name-1-intro"
  # Under Xwayland the intro is left alone by the compositor, so it is no window of the tree.
  step "$name intro-without-title-bar" test "$(count_colour "$out/$name-1-intro.png" 'rgb(40,85,119)')" -lt 200
  step "$name main-window" wait_until focused "$main_title"
  step "$name main-window-fills-the-screen" test "$(window_field "$main_title" 7)" = 1280
  shot "$name-2-main"

  # The keyboard alone begins a game: F10, then its first item.
  step "$name f10-start" menu Down
  step "$name bricks-loaded" wait_until bricks_shown
  step "$name ball-in-flight" wait_until plays
  shot "$name-3-game"

  # Another program takes the focus: the game pauses and takes nothing from it.
  start_as_user weston-terminal 2>/dev/null
  local terminal=$started
  step "$name terminal-focused" wait_until focused "$terminal_title"
  step "$name leaving-stops-the-pace" wait_until pace_stands "$log"
  step "$name terminal-keeps-the-focus" focused "$terminal_title"
  step "$name no-box-while-away" no_window "$box_title"
  as_user wtype "echo typed >$home/$name-typed"
  key Return
  step "$name keys-reach-the-terminal" wait_until grep -q typed "$home/$name-typed"
  shot "$name-4-left"
  # Back on the game, its pause box is there, on the game's window.
  as_user swaymsg -q "[title=\"$main_title\"] focus"
  step "$name box-on-return" wait_until focused "$box_title"
  step "$name box-on-the-game-workspace" test "$(window_field "$box_title" 4)" = "$(window_field "$main_title" 4)"
  shot "$name-5-back"
  key Return
  step "$name box-closed" wait_until no_window "$box_title"
  step "$name focus-back-on-game" wait_until focused "$main_title"
  step "$name v-resumes" wait_until plays
  kill "$terminal" 2>/dev/null
  wait "$terminal" 2>/dev/null
  step "$name terminal-gone" wait_until no_window "$terminal_title"

  # Another workspace: the pause box waits for the game's own.
  step "$name main-focused-again" wait_until focused "$main_title"
  as_user swaymsg -q workspace 2
  step "$name other-workspace-stops-the-pace" wait_until pace_stands "$log"
  step "$name nothing-on-the-other-workspace" test -z "$(windows . | awk '$4 == 2')"
  as_user swaymsg -q workspace 1
  step "$name box-on-the-game-workspace-on-return" wait_until focused "$box_title"
  # Alone on its workspace the game fills the screen; sway centres a box on the screen.
  step "$name box-centred-on-the-game" centred_on "$box_title" "$main_title"
  shot "$name-6-back-from-workspace"
  key Return
  step "$name box-closed-again" wait_until no_window "$box_title"
  step "$name focus-back-on-game-again" wait_until focused "$main_title"
  step "$name v-resumes-again" wait_until plays

  # The keyboard goes away, as with a KVM switch: that is not leaving.
  kill "$keyboard"
  wait "$keyboard" 2>/dev/null
  next_report "$log"
  next_report "$log"
  step "$name keyboard-gone-pace-goes-on" pace_goes_on "$log"
  step "$name keyboard-gone-no-box" no_window "$box_title"
  start_as_user wtype -s 1200000 2>/dev/null
  keyboard=$started
  step "$name keyboard-back-focus-on-game" wait_until focused "$main_title"

  # The info window, and back by the compositor's close, which agrees.
  step "$name f10-info" menu Up Up
  step "$name info-opens" wait_until focused '^TELVEX'
  shot "$name-7-info"
  as_user swaymsg -q '[title="^TELVEX"] kill'
  step "$name info-closed-shows-main" wait_until focused "$main_title"
  next_report "$log"
  step "$name no-pause-after-info" no_window "$box_title"

  if [[ $platform == wayland ]]; then
    # The main window closed by the compositor is Stop.
    as_user swaymsg -q "[title=\"$main_title\"] kill"
    step "$name farewell-opens" wait_until has_window '^ZELMO FRAVIK$'
    shot "$name-8-farewell"
  else
    # Stoppen, the menu's last item, and the farewell ends the game by its timer.
    step "$name f10-stop" menu Up
    step "$name farewell-opens" wait_until has_window '^ZELMO FRAVIK$'
    shot "$name-8-farewell"
  fi
  wait_for_exit "$game"
  step "$name ends-with-status-0" test "$exit_status" = 0
  # A keyboard taken away gets two wl_keyboard.leave events from sway 1.7 (seen with
  # WAYLAND_DEBUG=1), and the toolkit notes the second as a compositor bug: that note is sway's,
  # every other line would be the game's.
  grep -v 'Ignoring unexpected wl_keyboard.leave event' "$err" >"$err.game"
  step "$name no-warnings" quiet "$err.game"
  unexpected_lines "$err.game"
}

# Each window of the game closed by the compositor as soon as it is there: the intro hands over,
# the main window's close is Stop, the farewell's ends the game. That each close acts at once,
# not at its window's timer, is a matter of time a loaded machine cannot judge: the windows'
# ui test checks it (windowManagerCloseOfEachWindow).
close_each() {
  local err=$out/closed-game.err game
  start_as_user env QT_QPA_PLATFORM=wayland "$work/korvelin" >/dev/null 2>"$err"
  game=$started
  step "closed intro" wait_until has_window "$box_title"
  as_user swaymsg -q "[title=\"$box_title\"] kill"
  step "closed main-window" wait_until has_window "$main_title"
  as_user swaymsg -q "[title=\"$main_title\"] kill"
  step "closed farewell" wait_until has_window '^ZELMO FRAVIK$'
  as_user swaymsg -q '[title="^ZELMO FRAVIK$"] kill'
  wait_for_exit "$game"
  step "closed ends-with-status-0" test "$exit_status" = 0
  step "closed no-warnings" quiet "$err"
  unexpected_lines "$err"
}

# edit PLATFORM: the editor opens, tries its level out with F5 and is closed.
edit() {
  local platform=$1 name err editor
  name=$([[ $platform == wayland ]] && echo native || echo xwayland)
  err=$out/$name-editor.err
  start_as_user env QT_QPA_PLATFORM="$platform" "$work/korvelin-editor" >/dev/null 2>"$err"
  editor=$started
  # Under the C locale of these sessions, and copied without its catalogue, the editor is English.
  local editor_title='Korvelin level editor$'
  step "$name editor-opens" wait_until focused "$editor_title"
  shot "$name-9-editor"
  key F5
  step "$name test-play-opens" wait_until focused "$main_title"
  shot "$name-10-test-play"
  as_user swaymsg -q "[title=\"$main_title\"] kill"
  # The farewell of the test play, then the editor again.
  step "$name test-play-ends" wait_until no_window '^ZELMO FRAVIK'
  step "$name test-play-closed-back-in-editor" wait_until focused "$editor_title"
  as_user swaymsg -q "[title=\"$editor_title\"] kill"
  wait_for_exit "$editor"
  step "$name editor-ends-with-status-0" test "$exit_status" = 0
  step "$name editor-no-warnings" quiet "$err"
  unexpected_lines "$err"
}

play wayland
close_each
edit wayland
play xcb
edit xcb
rm -f "$out"/moving-?.png "$out"/now.png "$out"/before-menu.png

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
