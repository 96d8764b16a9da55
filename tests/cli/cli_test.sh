#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line features as a player or level author calls them: a headless replay, its
# trace, a refused replay file and the level checker. Usage: cli_test.sh KORVELIN SOURCE_DIR
set -uo pipefail
korvelin=$1
replays=$2/tests/replays
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

expect() {  # expect NAME WANTED_STATUS WANTED_OUTPUT_PATTERN -- COMMAND...
  local name=$1 status=$2 pattern=$3
  shift 4
  local output
  output=$("$@" 2>&1)
  local got=$?
  if [[ $got -ne $status ]] || ! grep -qE -- "$pattern" <<<"$output"; then
    echo "FAIL $name: status $got (wanted $status), output:"
    echo "$output" | head -5
    failures=$((failures + 1))
  else
    echo "ok   $name"
    passes=$((passes + 1))
  fi
}

expect headless-summary 0 '^\{"passes":1400,"score":6,"lives":1,"level":1,"series":2,"stopped":true\}$' -- \
  "$korvelin" --replay "$replays/hard_series_two_stopped.replay" --headless --program-folder "$replays"

trace=$("$korvelin" --replay "$replays/first_level.replay" --headless --trace --program-folder "$replays")
if [[ $(grep -c '^{"pass":' <<<"$trace") -ne 3000 ]] ||
  ! grep -q '"sounds":\["geraakt.wav"\]' <<<"$trace"; then
  echo "FAIL trace: wanted 3000 pass lines and a brick sound"
  failures=$((failures + 1))
else
  echo "ok   trace"
  passes=$((passes + 1))
fi

printf '0 menu mnuStart\n5 keyup 38\n3 keydown 38\nend 9\n' >"$work/backwards.replay"
expect refused-replay 2 'backwards.replay:3: the pass counts go back' -- \
  "$korvelin" --replay "$work/backwards.replay" --headless
expect missing-replay 2 'no replay file' -- "$korvelin" --replay "$work/none.replay" --headless

expect check-levels-good 0 '^9 level files checked: 0 errors, 0 warnings$' -- "$korvelin" --check-levels
mkdir -p "$work/Data"
cp "$2"/assets/Data/morvLevel* "$work/Data/"
printf '480,960,2\r\n600,x,1\r\n' >"$work/Data/morvLevel22"
expect check-levels-faulty 1 'morvLevel22:2:5: error: a value that is not a number' -- \
  "$korvelin" --check-levels "$work/Data"
expect check-levels-program-folder 1 'morvLevel22:2:5: error' -- \
  "$korvelin" --check-levels --program-folder "$work"
cp "$2/assets/Data/morvLevel22" "$work/Data/"
printf '480,960,99\r\n480,1200,1\r\n' >"$work/Data/morvLevel11"
expect check-levels-warnings-pass 0 'morvLevel11:2:1: warning: brick 2 overlaps brick 1' -- \
  "$korvelin" --check-levels "$work/Data"
printf '480,960,2\r\n1e30,1e30,1\r\n' >"$work/Data/morvLevel11"
expect check-levels-unreachable 1 'morvLevel11:2:1: error: brick 2 .* no ball can reach it' -- \
  "$korvelin" --check-levels "$work/Data"
expect check-levels-no-folder 1 "^$work/none: error: no such folder" -- \
  "$korvelin" --check-levels "$work/none"
expect play-level-missing 2 "no level file $work/none" -- \
  env QT_QPA_PLATFORM=offscreen "$korvelin" --play-level "$work/none"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
