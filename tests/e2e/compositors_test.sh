#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and the editor start and end cleanly under the other Wayland compositors players
# use, headless: weston, mutter (GNOME) and KWin (Plasma). None of them takes keys from outside,
# so the game plays a short recorded game (Start, a launch, Stop), which runs it from the intro
# through the main window to the farewell, and ends by itself; the editor is ended by SIGTERM
# once its window is configured. A compositor that is not installed or cannot start here is
# left out with a note. Usage: compositors_test.sh KORVELIN OUT_DIR
set -uo pipefail
build=$(dirname "$(realpath "$1")")
out=$2
mkdir -p "$out"
rm -f "$out"/*.log "$out"/*.err
source "$(dirname "$0")/wayland.sh"
prepare_session "$build" || exit 1
trap end_session EXIT
printf '0 menu mnuStart\n50 keydown 38\n150 menu mnuStoppen\nend 150\n' >"$work/short.replay"
chmod a+r "$work/short.replay"
session_env+=(QT_QPA_PLATFORM=wayland)
tried=0

# try NAME SOCKET PROGRAM COMMAND...: starts the compositor PROGRAM with COMMAND, then both
# programs on it. `timeout` gives the compositor and whatever it starts a process group of
# their own, which ends whole when the compositor is stopped.
try() {
  local name=$1 socket=$2
  if ! command -v "$3" >/dev/null; then
    echo "note: $name is not installed"
    return
  fi
  start_as_user timeout 120 "${@:4}" >"$out/$name.log" 2>&1
  local compositor=$started
  if ! wait_for_socket "$socket"; then
    echo "note: $name cannot run here:"
    tail -3 "$out/$name.log"
    return
  fi
  tried=$((tried + 1))
  local before=("${session_env[@]}")
  session_env+=(WAYLAND_DISPLAY="$socket")

  local started_at=$SECONDS game
  start_as_user "$work/korvelin" --replay "$work/short.replay" --report-passes \
    >"$out/$name-game.log" 2>"$out/$name-game.err"
  game=$started
  step "$name intro-painted" wait_until grep -q '^intro-shown' "$out/$name-game.log"
  wait_for_exit "$game"
  step "$name game-ends-with-status-0" test "$exit_status" = 0
  echo "     $name: intro painted after $(awk '$1 == "intro-shown" { printf "%d ms", $3 / 1e6 }' \
    "$out/$name-game.log"), the whole recorded game in $((SECONDS - started_at)) s"
  step "$name game-no-warnings" quiet "$out/$name-game.err"
  unexpected_lines "$out/$name-game.err"

  # The editor's window is configured once it acknowledges the compositor's first configure.
  local editor
  start_as_user env WAYLAND_DEBUG=1 "$work/korvelin-editor" >/dev/null 2>"$out/$name-editor.err"
  editor=$started
  step "$name editor-window" wait_until grep -q 'xdg_surface@[0-9]*\.ack_configure' \
    "$out/$name-editor.err"
  kill "$editor"
  wait_for_exit "$editor"
  step "$name editor-ends" test "$exit_status" != hung
  # The protocol lines start with a timestamp in brackets, and runuser says it passed the
  # signal on; anything else is the editor's.
  grep -v -e '^\[' -e '^$' -e '^Session terminated' -e '^ \.\.\.killed\.$' "$out/$name-editor.err" \
    >"$out/$name-editor-messages.err"
  step "$name editor-no-warnings" quiet "$out/$name-editor-messages.err"
  unexpected_lines "$out/$name-editor-messages.err"

  session_env=("${before[@]}")
  kill "$compositor"
  wait "$compositor" 2>/dev/null
}

try weston wayland-korvelin-weston weston weston --backend=headless-backend.so \
  --socket=wayland-korvelin-weston --width=1280 --height=800 --idle-time=0
try mutter wayland-korvelin-mutter mutter dbus-run-session -- mutter --headless \
  --virtual-monitor 1280x800 --wayland --no-x11 --wayland-display=wayland-korvelin-mutter
# kwin_wayland carries a file capability that a container's bounding set may lack; a copy
# without it runs the same.
if command -v kwin_wayland >/dev/null; then
  cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
  try kwin wayland-korvelin-kwin kwin_wayland dbus-run-session -- "$work/kwin_wayland" --virtual \
    --width 1280 --height 800 --socket wayland-korvelin-kwin --no-lockscreen \
    --no-global-shortcuts --no-kactivities
fi

if ((tried == 0)); then
  echo "SKIP: no Wayland compositor could run here"
  exit 77
fi
echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
