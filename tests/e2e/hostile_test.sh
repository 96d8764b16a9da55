#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix and plays a short game on program folders that
# are broken in the ways real machines break them. The game must play on and end normally,
# or, for a bad farewell picture, end with its message; it must never hang. Each case waits for
# the program to end (or for its message box), never for a time.
# Usage: hostile_test.sh BUILD_DIR
set -uo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
begin_x_test ""
at_exit 'umount "$work/readonly" 2>/dev/null'

cmake --install "$build" --prefix "$work/prefix" >/dev/null || exit 1
korvelin=$work/prefix/games/korvelin
installed=$work/prefix/share/games/korvelin
# A desktop session's private runtime folder, with no sound server in it.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
# Start, launch, a few seconds of play at ten times the pace, then Stop.
printf '0 menu mnuStart\n2 keydown 38\n400 menu mnuStoppen\nend 400\n' >"$work/game.replay"

folder() {  # a fresh copy of the installed program folder
  rm -rf "$work/case"
  cp -r "$installed" "$work/case"
  echo "$work/case"
}

play() {  # play NAME WANTED_STATUS FOLDER [ACTION_ON_MESSAGE]
  local name=$1 wanted=$2 dir=$3
  "$korvelin" --program-folder "$dir" --replay "$work/game.replay" --counts-per-second 100000000 \
    >"$work/$name.log" 2>&1 &
  local game=$!
  # The message is a box titled "Korvelin", as the intro and the menus are named too.
  if [[ ${4:-} == answer-message ]] && wait_until box_shown '^Korvelin$'; then
    local box
    box=$(window_of_kind DIALOG --name '^Korvelin$')
    wait_until painted "$box" && import -window root "$build/e2e/hostile-$name.png" 2>/dev/null
    focus "$box" && xdotool key Return
  fi
  wait_for_exit "$game"
  if [[ $exit_status == "$wanted" ]]; then
    echo "ok   $name"
    passes=$((passes + 1))
  else
    echo "FAIL $name: ended with $exit_status, wanted $wanted"
    tail -3 "$work/$name.log"
    failures=$((failures + 1))
  fi
}
mkdir -p "$build/e2e"

quiet() {  # quiet NAME MAX_LINES: standard error of a played case held no more, all the game's own
  local log=$work/$1.log lines
  lines=$(wc -l <"$log")
  if ((lines <= $2)) && ! grep -qv '^korvelin: ' "$log"; then
    echo "ok   $1-quiet ($lines lines)"
    passes=$((passes + 1))
  else
    echo "FAIL $1-quiet: wanted at most $2 lines of the game's own, got:"
    head -5 "$log"
    failures=$((failures + 1))
  fi
}

# Without a sound server the start says so in one line, and nothing else.
play intact 0 "$(folder)"
quiet intact 1

# A folder whose name is not UTF-8: levels, sounds and the farewell picture are still found.
dir=$(folder) && mv "$dir" "$work/case-"$'\xff\xfe' && dir=$work/case-$'\xff\xfe'
play name-not-utf8 0 "$dir"
quiet name-not-utf8 1

# A game without levels that cannot start, or cannot be stopped.
dir=$(folder) && rm -f "$dir"/Data/*
play empty-data-folder 0 "$dir"

# Sounds that are not there, or are empty or cut off: silence, not a hang or a crash.
dir=$(folder) && rm -rf "$dir/Geluid"
play missing-sound-folder 0 "$dir"

dir=$(folder) && : >"$dir/Geluid/geraakt2.wav" && truncate -s 100 "$dir/Geluid/paletje.wav" \
  "$dir/Geluid/geraakt.wav" "$dir/Geluid/tada.wav"
play empty-and-truncated-sounds 0 "$dir"

# Sounds that exist but cannot be played: text, a format the audio layer has no decoder for,
# and 300 MB (sparse) behind a valid header. Silence, and one warning for the whole run.
dir=$(folder) && echo "no sound here" >"$dir/Geluid/geraakt2.wav"
head -c 44 "$dir/Geluid/paletje.wav" >"$dir/Geluid/geraakt.wav"
printf '\x18\x00' | dd of="$dir/Geluid/geraakt.wav" bs=1 seek=34 conv=notrunc status=none
head -c 44 "$dir/Geluid/tada.wav" >"$dir/Geluid/verloren.wav" && truncate -s 300M "$dir/Geluid/verloren.wav"
play undecodable-and-huge-sounds 0 "$dir"
quiet undecodable-and-huge-sounds 2
warnings=$(grep -c '^korvelin: the sound ' "$work/undecodable-and-huge-sounds.log")
if [[ $warnings -eq 1 ]]; then
  echo "ok   undecodable-and-huge-sounds-warned-once"
  passes=$((passes + 1))
else
  echo "FAIL undecodable-and-huge-sounds-warned-once: $warnings warnings"
  failures=$((failures + 1))
fi

# A level too large to hold, and one that never ends: reading stops at the brick limit, and a
# named pipe is not waited on.
dir=$(folder) && yes '480,960,2' | head -c 1G >"$dir/Data/morvLevel11"
play one-gigabyte-level 0 "$dir"
rm -f "$dir/Data/morvLevel11"

dir=$(folder) && rm "$dir/Data/morvLevel11" && mkfifo "$dir/Data/morvLevel11"
play level-is-a-named-pipe 0 "$dir"

# A program folder the game cannot write to: it writes nothing there anyway.
if [[ $(id -u) -eq 0 ]]; then
  mkdir -p "$work/readonly"
  if mount --bind "$(folder)" "$work/readonly" && mount -o remount,bind,ro "$work/readonly"; then
    play read-only-program-folder 0 "$work/readonly"
    umount "$work/readonly"
  else
    echo "skip read-only-program-folder: no bind mount here"
  fi
else
  echo "skip read-only-program-folder: mounting needs root"
fi

# A farewell picture that is no picture: its message, waited for, then the end with status 1.
dir=$(folder) && echo "no picture here" >"$dir/Beeld/clown.gif"
play farewell-picture-is-text 1 "$dir" answer-message

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
