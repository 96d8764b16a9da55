#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Recordings under Xvfb as a careless user makes them: a second game recording to the file a
# running game records to is refused before any window, and the first ends on Ctrl+C with
# status 130 and its recording complete; a disk that fills up while the player goes on is
# reported once, and at the end the message says exactly which inputs the temporary file
# lacks, with status 1 and the old recording untouched (a small tmpfs; needs root to mount).
# Logs go to OUT_DIR.
# Usage: recording_faults_test.sh KORVELIN OUT_DIR
set -uo pipefail
korvelin=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2"
at_exit 'mountpoint -q "$out/small" && umount "$out/small"'

main_shown() { window_shown "$main_title"; }
inputs_in() {
  local count
  count=$(grep -cE '^[0-9]+ key(down|up) ' "$1" 2>/dev/null)
  echo "${count:-0}"
}
holds_inputs() { (($(inputs_in "$1") >= $2)); }
# Left and Right, pressed and let go N times each, in the main window.
press_keys() {
  focus "$(main_window)" || return 1
  local keys=()
  for _ in $(seq "$1"); do keys+=(Left Right); done
  xdotool key --delay 2 "${keys[@]}"
}

# Two games, one file: the second is refused at once and makes nothing.
"$korvelin" --record "$out/game.replay" >"$out/first.log" 2>&1 &
game=$!
step first-game-shown wait_until main_shown
step first-records test -f "$out/game.replay.part"
"$korvelin" --record "$out/game.replay" >"$out/second.log" 2>&1
step second-game-refused test $? = 2
step second-game-says-why grep -q 'another game that is running records to it' "$out/second.log"
step second-game-made-nothing test ! -e "$out/game.replay.2.part"

# Ctrl+C ends the first game as the manual says, with its recording complete.
kill -INT "$game"
wait_for_exit "$game"
step ctrl-c-status-130 test "$exit_status" = 130
step ctrl-c-recording-complete grep -qE '^end [0-9]+$' <(tail -1 "$out/game.replay")
step ctrl-c-temporary-file-gone test ! -e "$out/game.replay.part"

if [[ $(id -u) -ne 0 ]]; then
  echo "skip full-disk: mounting a small file system needs root"
else
  small=$out/small
  mkdir "$small"
  mount -t tmpfs -o size=256k tmpfs "$small"
  echo "# an earlier game" >"$small/game.replay"
  "$korvelin" --record "$small/game.replay" >"$out/full.log" 2>&1 &
  game=$!
  step full-disk-game-shown wait_until main_shown
  press_keys 10
  step inputs-written wait_until holds_inputs "$small/game.replay.part" 20
  # Fill the disk, then play on: a page's worth of inputs no longer fits.
  dd if=/dev/zero of="$small/fill" bs=4k status=none 2>/dev/null
  press_keys 300
  step full-disk-reported wait_until grep -q 'cannot be written on' "$out/full.log"
  kill -TERM "$game"
  wait_for_exit "$game"
  step full-disk-status-1 test "$exit_status" = 1
  step full-disk-reported-once test "$(grep -c 'cannot be written on' "$out/full.log")" = 1
  step old-recording-kept test "$(cat "$small/game.replay")" = "# an earlier game"
  # The message names what the temporary file holds, and counts what it lacks.
  held=$(inputs_in "$small/game.replay.part")
  message=$(grep 'cannot be finished' "$out/full.log")
  echo "     $message"
  step message-counts-what-is-held grep -q "game.replay.part holds $held inputs up to pass" \
    <<<"$message"
  missing='the [0-9]+ inputs after them \(passes [0-9]+ to [0-9]+\) and the end line could not be written'
  step message-counts-what-is-missing grep -qE "$missing" <<<"$message"
fi

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
