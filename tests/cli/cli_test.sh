#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line features as a player or level author calls them: a headless replay, its
# trace, a refused replay file and the level checker; all on a machine with no display, with
# output that cannot be written and with names that are not UTF-8.
# Usage: cli_test.sh KORVELIN SOURCE_DIR
set -uo pipefail
korvelin=$(realpath "$1")
replays=$2/tests/core/replays
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"
# Nothing here may need a display.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The messages read below are the English ones.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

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

# Catches any change to what the game does: the trace of each of these replays, pass for
# pass, is the one it gave when it was recorded (trace_digests: digest, replay, program folder).
while read -r digest replay folder; do
  got=$("$korvelin" --replay "$2/$replay" --headless --trace --program-folder "$2/$folder" |
    sha256sum | cut -d' ' -f1)
  if [[ $got != "$digest" ]]; then
    echo "FAIL trace-unchanged $replay: the game plays differently"
    failures=$((failures + 1))
  else
    echo "ok   trace-unchanged $replay"
    passes=$((passes + 1))
  fi
done <"$(dirname "$0")/trace_digests"
# Catches numbers written in the user's language: a Dutch decimal comma in a trace.
read -r digest replay folder <"$(dirname "$0")/trace_digests"
step trace-unchanged-in-dutch test "$(LANG=nl_NL.UTF-8 "$korvelin" --replay "$2/$replay" \
  --headless --trace --program-folder "$2/$folder" | sha256sum | cut -d' ' -f1)" = "$digest"

# Catches a try-out's recording that replays another game: a game played with --play-level
# names its level file (here through a relative link, in a folder whose name holds a blank, a
# line end and a byte that is not UTF-8) and the digest of its content, and its replay plays
# that level from any folder, or is refused in one line once the file changed or is gone.
levels=$work/$'my levels\n\xff'
mkdir -p "$levels/real"
printf '1200,6000,4\n1200,6450,1\n1800,6000,2\n1800,6450,3\n' >"$levels/real/tried"
ln -s real/tried "$levels/link"
(cd "$levels" && QT_QPA_PLATFORM=offscreen exec "$korvelin" --play-level link \
  --record "$work/tried.replay" --report-passes) >"$work/tried.out" 2>"$work/tried.err" &
game=$!
# Ended before its first pass, a game leaves a replay whose trace has no pass to show.
wait_until grep -qsE '^passes [1-9]' "$work/tried.out"
kill -TERM "$game"
wait "$game"
step try-out-recorded test $? -eq 143
digest=$(sha256sum <"$levels/real/tried" | cut -d' ' -f1)
step try-out-names-its-level grep -qxF "level sha256:$digest $(realpath "$work" |
  sed 's/ /\\x20/g')/my\x20levels\x0a\xff/real/tried" "$work/tried.replay"
first=$(cd / && "$korvelin" --replay "$work/tried.replay" --headless --trace | head -1)
step try-out-replays-its-level grep -q '"nextBox":5,' <<<"$first"
expect try-out-replays-in-the-window 0 '' -- \
  env QT_QPA_PLATFORM=offscreen "$korvelin" --replay "$work/tried.replay"
printf '1200,6000,4\n' >"$levels/real/tried"
for mode in --headless "--headless --trace" ""; do
  # shellcheck disable=SC2086
  expect_one_error_line "try-out-level-changed ${mode:-windowed}" 2 \
    "tried.replay: the level file the game was played on, .*levels\\\\x0a\\\\xff/real/tried, has changed since: its SHA-256 digest is [0-9a-f]{64}, not $digest$" -- \
    env QT_QPA_PLATFORM=offscreen "$korvelin" --replay "$work/tried.replay" $mode
done
rm "$levels/real/tried"
expect_one_error_line try-out-level-gone 2 \
  'tried.replay: cannot read the level file the game was played on, .*/real/tried: No such file or directory$' -- \
  "$korvelin" --replay "$work/tried.replay" --headless

printf '0 menu mnuStart\n5 keyup 38\n3 keydown 38\nend 9\n' >"$work/backwards.replay"
expect refused-replay 2 'backwards.replay:3: the pass counts go back' -- \
  "$korvelin" --replay "$work/backwards.replay" --headless
expect missing-replay 2 'none.replay: cannot read the replay file: No such file or directory' -- \
  "$korvelin" --replay "$work/none.replay" --headless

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
expect play-level-missing 2 "cannot read the level file $work/none: No such file or directory" -- \
  env QT_QPA_PLATFORM=offscreen "$korvelin" --play-level "$work/none"

expect help-without-display 0 '^  --program-folder DIR' -- "$korvelin" --help
expect version-without-display 0 '^korvelin 1\.0$' -- "$korvelin" --version
expect_one_error_line unknown-option 2 "unknown option '--bogus'" -- "$korvelin" --bogus
expect_one_error_line missing-value 2 '^korvelin: --replay needs a value' -- "$korvelin" --replay
expect_one_error_line bad-counts 2 'whole number above 0' -- "$korvelin" --counts-per-second 12x
expect_one_error_line windowed-without-display 1 'needs a graphical desktop' -- "$korvelin"
# The word after an option taking a value is that value, never an option of its own.
expect_one_error_line value-like-headless 1 'needs a graphical desktop' -- \
  "$korvelin" --record --headless
expect_one_error_line value-like-check-levels 2 "program folder '--check-levels' does not exist" -- \
  "$korvelin" --program-folder --check-levels
expect_one_error_line folder-is-a-file 2 "program folder '$work/backwards.replay' is not a folder" -- \
  "$korvelin" --program-folder "$work/backwards.replay" --check-levels
expect_one_error_line folder-without-data 2 "program folder '$work/Data' holds no Data folder" -- \
  "$korvelin" --program-folder "$work/Data" --replay "$replays/first_level.replay"
expect_one_error_line check-levels-with-replay 2 '--check-levels and --replay cannot go together' -- \
  "$korvelin" --check-levels --replay "$replays/first_level.replay"
expect_one_error_line trace-without-headless 2 '--trace goes with --headless' -- \
  "$korvelin" --replay "$replays/first_level.replay" --trace

# Output that cannot be written fails the command, with one line saying so and why.
for command in "--help" "--check-levels --program-folder $replays" \
  "--replay $replays/first_level.replay --headless --program-folder $replays" \
  "--replay $replays/first_level.replay --headless --trace --program-folder $replays"; do
  # shellcheck disable=SC2086
  OUTPUT=/dev/full expect_one_error_line "full-output $command" 1 \
    'cannot write to standard output: No space left on device$' -- "$korvelin" $command
done

# Names that are not UTF-8 reach their files: a replay, a program folder, a levels folder.
odd=$work/$'\xe9t\xe9'
mkdir -p "$odd"
cp -r "$work/Data" "$odd/Data"
cp "$replays/hard_series_two_stopped.replay" "$odd/game-"$'\xff'.replay
expect replay-name-not-utf8 0 '"passes":1400,"score":6' -- \
  "$korvelin" --replay "$odd/game-"$'\xff'.replay --headless --program-folder "$replays"
expect program-folder-not-utf8 1 'morvLevel11:2:1: error' -- "$korvelin" --check-levels --program-folder "$odd"
expect levels-folder-not-utf8 1 'morvLevel11:2:1: error' -- "$korvelin" --check-levels "$odd/Data"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
