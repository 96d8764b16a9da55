# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: a private X server and small helpers to look at it.

start_xvfb() {
  local display
  for display in $(seq 70 99); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    # The game is to draw on this server, whatever platform the caller's environment names.
    export QT_QPA_PLATFORM=xcb
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
  done
  echo "no X server could be started" >&2
  return 1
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
# A screenshot of the whole screen, into the test's folder of results ($out).
shot() { import -window root "$out/$1.png"; }
at_least() { (($1 >= $2)); }

stop_xvfb() { kill "${xvfb_pid:-}" 2>/dev/null; wait "${xvfb_pid:-}" 2>/dev/null; }

# A real window manager on the server: title bars, focus, Alt+F4.
start_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

stop_openbox() { kill "${openbox_pid:-}" 2>/dev/null; wait "${openbox_pid:-}" 2>/dev/null; }

# Pixels of a screenshot within 8% of a colour (given as "rgb(r,g,b)").
count_colour() {
  convert "$1" -fuzz 8% -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# The colour of one pixel of a screenshot, as "r,g,b".
pixel_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Waits up to $2 seconds for a window whose name matches $1.
wait_for_window() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    xdotool search --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for child process $1 to end; sets exit_status to its status, or to
# "hung" (and kills it).
wait_for_exit() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      exit_status=$?
      return
    fi
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  exit_status=hung
}
