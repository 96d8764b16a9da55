#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs at the edge of the resource limits, on a real X server with a sound server. At
# the fewest descriptors and the least address space they accept, the game plays, records,
# plays its sounds and ends on a signal with its recording complete, and the editor opens and
# plays its test game. Under a file size limit nothing ends by SIGXFSZ: the game plays on and
# ends its recording as at a full disk, the editor's save fails with its reason and the editor
# goes on. Logs go to OUT_DIR.
# Usage: limits_test.sh BUILD_DIR OUT_DIR
set -uo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2"
at_exit 'kill "${sound_server:-}" 2>/dev/null'
korvelin=$build/korvelin
level=$build/Data/morvLevel11

# A sound server of the test's own, whose clients tell whether the game reached it.
export PULSE_SERVER=unix:$work/pulse
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse" \
  --load="module-null-sink" >"$out/pulse.log" 2>&1 &
sound_server=$!
sound_server_up() { pactl info >/dev/null 2>&1; }
wait_until sound_server_up || exit 1
game_heard() { pactl list short clients 2>/dev/null | grep -q korvelin; }

main_shown() { window_shown "$main_title"; }
# The limit a program asks for when refused one: the last number of its one line.
needed() { "$@" 2>&1 >/dev/null | grep -oE '[0-9]+' | tail -1; }
sanitized() { grep -q __asan_init "$1"; }

# A game tried out on the least it accepts, or in an odd environment: played, heard, ended by
# a signal, recorded whole, and not a word from it or the libraries under it.
play_at() {  # play_at NAME COMMAND...
  rm -f "$work/game.replay"
  "${@:2}" "$korvelin" --play-level "$level" --record "$work/game.replay" >"$out/$1.log" 2>&1 &
  local game=$!
  step "$1-shown" wait_until main_shown
  focus "$(main_window)" && xdotool key Up Left Left Right
  step "$1-heard" wait_until game_heard
  kill -TERM "$game"
  wait_for_exit "$game"
  step "$1-ended-by-the-signal" test "$exit_status" = 143
  step "$1-recording-complete" grep -qE '^end [0-9]+$' <(tail -1 "$work/game.replay")
  step "$1-said-nothing" test ! -s "$out/$1.log"
}
descriptors=$(needed prlimit --nofile=8 "$korvelin" --play-level "$level")
step game-names-what-it-needs test -n "$descriptors"
play_at game-descriptors prlimit --nofile="$descriptors"
if ! sanitized "$korvelin"; then
  play_at game-address-space prlimit --as=$(($(needed prlimit --as=$((100 << 20)) "$korvelin") << 20))
fi
# A home without the sound library's cookie and a runtime folder open to all, which the
# libraries behind the game complain of.
mkdir -m 777 "$work/open-runtime"
play_at odd-home env HOME=/proc XDG_RUNTIME_DIR="$work/open-runtime"

# A file size limit the recording outgrows: the game plays on, says once that it cannot write,
# and ends as at a full disk, with what the temporary file holds.
rm -f "$work/game.replay"
# Its log is written past the limit's reach.
prlimit --fsize=200 "$korvelin" --play-level "$level" --record "$work/game.replay" \
  > >(cat >"$out/file-size.log") 2>&1 &
game=$!
step file-size-game-shown wait_until main_shown
focus "$(main_window)"
keys=()
for _ in $(seq 40); do keys+=(Left Right); done
xdotool key --delay 2 "${keys[@]}"
step file-size-reported wait_until grep -q 'cannot be written on' "$out/file-size.log"
step file-size-game-plays-on kill -0 "$game"
kill -TERM "$game"
wait_for_exit "$game"
step file-size-ends-as-at-a-full-disk test "$exit_status" = 1
step file-size-says-what-is-kept grep -q 'game.replay.part holds' "$out/file-size.log"
step file-size-part-is-whole-lines test "$(tail -c 1 "$work/game.replay.part" | od -An -c | tr -d ' ')" = '\n'

# The editor on the least descriptors it accepts plays its test game; under a file size limit
# a save fails with its reason and the editor goes on.
folder=$work/program
mkdir -p "$folder"
cp -r "$build/Data" "$build/Geluid" "$build/Beeld" "$folder/"
editor_at() {  # editor_at NAME PRLIMIT_OPTION
  # Under a file size limit its log goes through a pipe, beyond the limit's reach; a pipe takes
  # one descriptor more than the file that the count it was given was taken with.
  if [[ $2 == --fsize=* ]]; then
    prlimit "$2" "$build/korvelin-editor" "$folder" > >(cat >"$out/$1.log") 2>&1 &
  else
    prlimit "$2" "$build/korvelin-editor" "$folder" >"$out/$1.log" 2>&1 &
  fi
  editor=$!
  step "$1-opens" wait_until window_shown 'morvLevel11'
  window=$(window_id 'morvLevel11')
  focus "$window"
}
editor_descriptors=$(needed prlimit --nofile=8 "$build/korvelin-editor" "$folder")
editor_at editor-descriptors "--nofile=$editor_descriptors"
xdotool key F5
step editor-test-game-shown wait_until main_shown
focus "$window" && xdotool key shift+F5
step editor-test-game-ended wait_until not main_shown
kill -TERM "$editor"
wait_for_exit "$editor"
step editor-descriptors-ended-by-the-signal test "$exit_status" = 143

before=$(md5sum <"$folder/Data/morvLevel11")
editor_at editor-file-size --fsize=300
# Every brick chosen and copied lower: more than 300 bytes of level to save.
xdotool key ctrl+a ctrl+d ctrl+s
step editor-save-fails-with-its-reason wait_until box_shown 'Korvelin'
step editor-goes-on kill -0 "$editor"
step editor-level-file-unchanged test "$(md5sum <"$folder/Data/morvLevel11")" = "$before"
kill -TERM "$editor"
wait_for_exit "$editor"
step editor-file-size-ended-by-the-signal test "$exit_status" = 143

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
