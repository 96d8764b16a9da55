# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server, the one way they wait, and small helpers
# to look at the screen and to work the programs' windows and menus.

# How long any wait may last before it counts as a hang. A loaded machine is slow; a test that
# works never comes near this.
ceiling=60

# Polls CONDITION... every 50 ms until it holds. After $ceiling seconds it names what it waited
# for and fails. Every wait of the end-to-end tests goes through here: none waits a guessed time.
wait_until() {  # wait_until CONDITION...
  local deadline=$((SECONDS + ceiling))
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "waited $ceiling s in vain for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}
not() { ! "$@"; }

start_xvfb() {
  local display
  for display in $(seq 70 99); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
    # Without -noreset the server resets whenever its last client leaves, and a program that
    # connects in that moment is refused: a helper's xdotool must never fail the next start.
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    # The game is to draw on this server, whatever platform the caller's environment names.
    export QT_QPA_PLATFORM=xcb
    wait_until xvfb_settled "$display" && xvfb_ours "$display" && return 0
    kill "$xvfb_pid" 2>/dev/null
  done
  echo "no X server could be started" >&2
  return 1
}
# Another test may take the same display a moment earlier; then ours ends, and the server that
# answers is not ours: only one that holds the display's lock is.
xvfb_ours() {
  kill -0 "$xvfb_pid" 2>/dev/null && [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock") == "$xvfb_pid" ]]
}
xvfb_settled() {
  ! kill -0 "$xvfb_pid" 2>/dev/null || { xvfb_ours "$1" && xdpyinfo >/dev/null 2>&1; }
}

stop_xvfb() { kill "${xvfb_pid:-}" 2>/dev/null; wait "${xvfb_pid:-}" 2>/dev/null; }

# What a test leaves behind is undone when it exits, the last thing set up first.
exit_steps=()
at_exit() { exit_steps=("$*" "${exit_steps[@]}"); }
run_exit_steps() {
  local exit_step
  for exit_step in "${exit_steps[@]}"; do eval "$exit_step"; done
}
trap run_exit_steps EXIT

# A real window manager on the server: title bars, focus, Alt+F4.
start_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  wait_until openbox_runs
}
openbox_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

stop_openbox() { kill "${openbox_pid:-}" 2>/dev/null; wait "${openbox_pid:-}" 2>/dev/null; }

# How every test under Xvfb begins: its folder of results OUT emptied (an empty OUT: one in the
# scratch folder), a scratch folder $work, a private X server and, when asked, openbox on it;
# all of it goes when the test exits.
begin_x_test() {  # begin_x_test OUT [openbox]
  work=$(mktemp -d)
  at_exit 'rm -rf "$work"'
  # What the programs remember between runs stays in the scratch folder: a test starts from
  # the defaults, whatever a run before it or the user left.
  export XDG_CONFIG_HOME=$work/config
  out=${1:-$work/results}
  rm -rf "$out"
  mkdir -p "$out"
  start_xvfb || exit 1
  at_exit stop_xvfb
  if [[ ${2:-} == openbox ]]; then
    at_exit stop_openbox
    start_openbox || exit 1
  fi
}

# Every check of a test is a step: its name and ok or FAIL, counted for the summary.
passes=0
failures=0
step() {  # step NAME CONDITION...
  if "${@:2}"; then
    echo "ok   $1"
    passes=$((passes + 1))
  else
    echo "FAIL $1"
    failures=$((failures + 1))
  fi
}
at_least() { (($1 >= $2)); }

# A screenshot of the whole screen, into the test's folder of results ($out).
shot() { import -window root "$out/$1.png"; }
# Takes screenshot NAME and asks CHECK... of it: for wait_until, the screen coming to show it.
screen_shows() {  # screen_shows NAME CHECK ARGUMENTS...
  shot "$1" && "$2" "$out/$1.png" "${@:3}"
}

# Pixels of a screenshot within 8% of a colour (given as "rgb(r,g,b)").
count_colour() {
  convert "$1" -fuzz 8% -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}
colour_at_least() { at_least "$(count_colour "$1" "$2")" "$3"; }  # colour_at_least SHOT RGB N

# The colour of one pixel of a screenshot, as "r,g,b".
pixel_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
pixel_is() { [[ $(pixel_at "$1" "$2" "$3") == "$4" ]]; }  # pixel_is SHOT X Y R,G,B

# At least N pixels of screenshot SHOT differ from those of OTHER.
differs_from() {  # differs_from SHOT OTHER N
  local differing
  differing=$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)
  at_least "${differing%.*}" "$3"
}

# Where the playfield lies in a screenshot: the red line spans its 12000 twips at 7320 twips
# down. Prints the line's width, height, left and top in pixels.
red_line() {
  convert "$1" -fuzz 8% -fill black +opaque 'rgb(255,0,0)' -format '%@' info: | tr 'x+' '  '
}

# Window ID has drawn something: more than two colours in its picture.
painted() {
  local colours
  colours=$(import -window "$1" png:- 2>/dev/null | convert - -format '%k' info: 2>/dev/null)
  ((${colours:-0} > 2))
}

# The window on screen whose name matches PATTERN (a regular expression), if any.
window_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
window_shown() { [[ -n $(window_id "$1") ]]; }
# A window on screen of KIND (its _NET_WM_WINDOW_TYPE: DIALOG, SPLASH, DROPDOWN_MENU, ...) that
# xdotool search finds with SEARCH...: the game's intro, boxes and menus all bear one name.
window_of_kind() {  # window_of_kind KIND SEARCH...
  local window
  for window in $(xdotool search --onlyvisible "${@:2}" 2>/dev/null); do
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1\b"; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
box_shown() { window_of_kind DIALOG --name "$1" >/dev/null; }
# A menu of the game or the editor: Qt shows menus in windows that no window manager frames
# ("override redirect"); the window kind it gives them is lost once a menu opens a second time.
# Tooltips are drawn so too, so the tests keep the pointer off anything with a tooltip. The
# intro is the one such window that keeps its kind (SPLASH).
menu_shown() {
  local window
  for window in $(xdotool search --onlyvisible --class korvelin 2>/dev/null); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH ||
      return 0
  done
  return 1
}

# Gives WINDOW the keyboard, through the window manager when one runs, and waits until it has
# it: keys sent before would go to whatever window had it last.
focus() { wait_until takes_focus "$1"; }
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
takes_focus() {
  has_focus "$1" && return 0
  if [[ -n ${openbox_pid:-} ]]; then
    xdotool windowactivate "$1" 2>/dev/null
  else
    xdotool windowfocus "$1" 2>/dev/null
  fi
  return 1
}

# Chooses from WINDOW's menu bar by keyboard, as a player without a mouse does: OPENER (F10 or
# alt) opens the first menu, KEYS... move in it and choose. Waits until the menu has opened and
# until it has closed again.
menu() {  # menu WINDOW OPENER KEYS...
  focus "$1" || return 1
  xdotool key "$2"
  wait_until menu_shown || return 1
  xdotool key "${@:3}"
  wait_until not menu_shown
}

# Waits for child process $1 to end; sets exit_status to its status, or to "hung" (and kills it).
wait_for_exit() {
  if wait_until process_ended "$1"; then
    wait "$1"
    exit_status=$?
  else
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    exit_status=hung
  fi
}
process_ended() { ! kill -0 "$1" 2>/dev/null; }
