#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs as a hostile but ordinary user calls them, on a machine with no display: names
# that cannot be used (a loop of links, a name too long, a folder without search permission,
# a pipe, a device), repeated and clashing options, recordings cut short by a crash, output that
# cannot be written. Each must end with one line on standard error that names the real cause
# and the documented status, never with an abort, and leave nothing behind. Permission cases
# run as the user nobody when the test runs as root.
# Usage: robustness_test.sh KORVELIN KORVELIN_EDITOR SOURCE_DIR
set -uo pipefail
korvelin=$1
editor=$2
replays=$3/tests/core/replays
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The game's lines in English; the editor's below in Dutch, as a Dutch author reads them.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
in_dutch() { LANG=nl_NL.UTF-8 "$@"; }

# What runs as nobody runs from a copy of the programs and their folders in a folder anyone may
# search: the build folder may lie where nobody cannot reach it (a clone in a private
# temporary folder), and the refusal to run it would pass for the refusal a row looks for.
shared=$work/programs
mkdir -p "$shared"
for part in korvelin korvelin-editor Data Geluid Beeld locale; do
  [[ -e $(dirname "$korvelin")/$part ]] && cp -r "$(dirname "$korvelin")/$part" "$shared/"
done
chmod -R a+rX "$shared"

# As a user whom permissions bind: root reads and searches everything.
as_user() {
  if [[ $(id -u) -eq 0 ]]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

mkdir -p "$work/names"
cd "$work/names" || exit 1
ln -s loop loop
ln -s nowhere dangling
mkfifo pipe
long=$(printf 'x%.0s' {1..300})
mkdir -m 700 private
cp "$3/assets/Data/morvLevel11" private/level
cp "$replays/first_level.replay" private/game.replay
cp "$3/assets/Data/morvLevel11" unreadable-level
cp "$replays/first_level.replay" unreadable.replay
chmod 000 unreadable-level unreadable.replay
mkdir -p folder-nosearch/Data && chmod 600 folder-nosearch
ln -s folder-loop folder-loop

# --play-level names what is wrong with the file, never aborts, and starts no empty level.
expect_one_error_line play-level-link-loop 2 'level file loop: Too many levels of symbolic links$' -- \
  "$korvelin" --play-level loop
expect_one_error_line play-level-name-too-long 2 ': File name too long$' -- "$korvelin" --play-level "$long"
expect_one_error_line play-level-no-search-permission 2 'private/level: Permission denied$' -- \
  as_user "$shared/korvelin" --play-level "$work/names/private/level"
expect_one_error_line play-level-unreadable 2 'unreadable-level: Permission denied$' -- \
  as_user "$shared/korvelin" --play-level "$work/names/unreadable-level"
expect_one_error_line play-level-pipe 2 'level file pipe: it is a named pipe, not a regular file$' -- \
  "$korvelin" --play-level pipe
expect_one_error_line play-level-without-display 1 'needs a graphical desktop' -- \
  "$korvelin" --play-level "$3/assets/Data/morvLevel11"

# --record writes only regular files and refuses the rest before anything is made.
for target in pipe /dev/null dangling loop "$long" "$(printf 'y%.0s' {1..250})"; do
  expect_one_error_line "record-refused ${target:0:20}" 2 "cannot write the recording to" -- \
    "$korvelin" --record "$target"
done
step record-targets-untouched test -p pipe -a -L dangling -a -L loop -a -c /dev/null
step record-refusals-made-nothing test -z "$(ls -A | grep -E '\.part$')"
# Without a display nothing is made either: the target is checked, then the display fails.
mkdir "$work/empty"
expect_one_error_line record-without-display 1 'needs a graphical desktop' -- \
  "$korvelin" --record "$work/empty/game.replay"
expect_one_error_line record-without-display-again 1 'needs a graphical desktop' -- \
  "$korvelin" --record "$work/empty/game.replay"
step no-display-leaves-nothing test -z "$(ls -A "$work/empty")"

# The program folder and the replay file: the real cause.
expect_one_error_line program-folder-link-loop 2 \
  "program folder 'folder-loop' cannot be used: Too many levels" -- \
  "$korvelin" --program-folder folder-loop --check-levels
expect_one_error_line program-folder-no-search 2 "cannot be looked into: Permission denied$" -- \
  as_user "$shared/korvelin" --program-folder "$work/names/folder-nosearch" --check-levels
# Catches nine "the file is missing" lines for a Data folder the user may not search.
as_user "$shared/korvelin" --check-levels "$work/names/folder-nosearch/Data" >"$work/out" 2>&1
step check-levels-no-search test "$?/$(wc -l <"$work/out")/$(grep -c 'cannot be looked into: Permission denied$' "$work/out")" = 1/1/1
expect_one_error_line replay-no-search 2 'game.replay: cannot read the replay file: Permission denied$' -- \
  as_user "$shared/korvelin" --replay "$work/names/private/game.replay" --headless
expect_one_error_line replay-unreadable 2 'cannot read the replay file: Permission denied$' -- \
  as_user "$shared/korvelin" --replay "$work/names/unreadable.replay" --headless
expect_one_error_line replay-pipe 2 'cannot read the replay file: it is a named pipe, not a regular file$' -- \
  "$korvelin" --replay pipe --headless

# What a crash or a power cut leaves replays up to its last whole event, with a note.
head -c -1 "$replays/first_level.replay" | grep -v '^end' >half.part
printf '3000 keyd' >>half.part
{ grep -v '^end' "$replays/first_level.replay"; head -c 8192 /dev/zero; } >zeros.part
for part in half zeros; do
  expect_one_error_line "cut-short-$part" 0 \
    "$part.part: the recording was cut short in line [0-9]+, which is left out \([0-9]+ bytes\)" -- \
    "$korvelin" --replay "$part.part" --headless --program-folder "$replays"
  step "cut-short-$part-summary" grep -q '^{"passes":' "$work/out"
done

# An end far beyond the last event ends at once once the game rests, with every pass counted.
printf '0 menu mnuStart\nend 2147483648' >far-end.replay
expect_summary() {  # the summary line of a headless run
  [[ $("$korvelin" --replay far-end.replay --headless 2>/dev/null) == \
    '{"passes":2147483648,"score":0,"lives":4,"level":1,"series":1,"stopped":false}' ]]
}
step far-end-counted expect_summary

# Options that repeat, clash or are empty, and words after --help or --version, are refused.
expect_one_error_line play-level-with-replay 2 '--play-level and --replay cannot go together' -- \
  "$korvelin" --play-level pipe --replay far-end.replay
expect_one_error_line record-twice 2 '--record is given twice' -- "$korvelin" --record a --record b
expect_one_error_line check-levels-empty 2 '--check-levels needs a folder name' -- \
  "$korvelin" --check-levels ''
expect_one_error_line version-extra 2 "unexpected argument 'extra'" -- "$korvelin" --version extra
expect_one_error_line help-bogus 2 "unknown option '--bogus'" -- "$korvelin" --help --bogus
expect_one_error_line version-closed-output 1 'cannot write to standard output: Bad file descriptor$' -- \
  sh -c '"$1" --version >&-' - "$korvelin"
# A reader that goes away, as head does, is output that cannot be written, not a signal.
expect_one_error_line trace-into-a-closed-pipe 1 'cannot write to standard output: Broken pipe$' -- \
  bash -c 'set -o pipefail; "$1" --replay "$2" --headless --trace | head -c 1 >/dev/null' - \
  "$korvelin" "$replays/first_level.replay"

# The editor: the same care, in a Dutch author's words.
expect_one_error_line editor-without-display 1 \
  '^korvelin-editor: de editor heeft een grafisch bureaublad nodig' -- \
  in_dutch "$editor" "$3/assets"
expect_one_error_line editor-missing-folder 2 '^korvelin-editor: /nonexist bestaat niet$' -- \
  in_dutch "$editor" /nonexist
expect_one_error_line editor-empty-folder 2 'een lege naam is geen map' -- in_dutch "$editor" ''
expect_one_error_line editor-folder-is-a-file 2 'pipe is geen map$' -- in_dutch "$editor" pipe
expect_one_error_line editor-help-bogus 2 "onbekende optie '--bogus'" -- \
  in_dutch "$editor" --help --bogus
expect_one_error_line editor-help-full 1 \
  'kan niet naar de standaarduitvoer schrijven: (No space left on device|Geen ruimte meer over op apparaat)$' -- \
  in_dutch sh -c '"$1" --help >/dev/full' - "$editor"
expect_one_error_line editor-version-closed 1 'schrijven: (Bad file descriptor|Ongeldige bestandsdescriptor)$' -- \
  in_dutch sh -c '"$1" --version >&-' - "$editor"
# And in English where the environment asks for it.
expect_one_error_line editor-missing-folder-english 2 '^korvelin-editor: /nonexist does not exist$' -- \
  "$editor" /nonexist
expect_one_error_line editor-help-full-english 1 \
  'cannot write to standard output: No space left on device$' -- \
  sh -c '"$1" --help >/dev/full' - "$editor"

# Environments that point at nothing, and limits the toolkit cannot start under: one line of
# the program's own, status 1, nothing made; never the libraries' lines or an abort.
mkdir -m 777 "$work/open-runtime"
for program in "$korvelin" "$editor"; do
  name=$(basename "$program")
  # The game is to record, the editor to edit a folder: neither may make anything.
  arguments=(--record "$work/empty/limited.replay")
  [[ $program == "$editor" ]] && arguments=("$work/empty")
  for setting in "DISPLAY=:99 WAYLAND_DISPLAY=nothing" \
    "WAYLAND_DISPLAY=nothing XDG_RUNTIME_DIR=$work/open-runtime" \
    "DISPLAY=:99 WAYLAND_DISPLAY=nothing XDG_SESSION_TYPE=wayland HOME=/nonexistent"; do
    expect_one_error_line "$name-nothing-at ${setting%% *}" 1 '(graphical desktop|grafisch bureaublad)' -- \
      env -u XDG_RUNTIME_DIR $setting "$program" "${arguments[@]}"
  done
  for descriptors in 6 12 30; do
    expect_one_error_line "$name-descriptors-$descriptors" 1 "^$name: .* $descriptors .*\(ulimit -n\)" -- \
      prlimit --nofile="$descriptors" "$program" "${arguments[@]}"
  done
  expect_one_error_line "$name-stack" 1 "^$name: .* 64 KiB .*\(ulimit -s\)" -- \
    prlimit --stack=$((64 << 10)) "$program" "${arguments[@]}"
  expect_one_error_line "$name-processes" 1 "^$name: .* 4 .*\(ulimit -u\)" -- \
    as_user prlimit --nproc=4 "$shared/$name" "${arguments[@]}"
  # A soft limit under a hard one that allows enough is raised: on to the missing display.
  expect_one_error_line "$name-descriptors-raised" 1 '(graphical desktop|grafisch bureaublad)' -- \
    prlimit --nofile=12:4096 "$program" "${arguments[@]}"
  # The sanitizers reserve terabytes of address space and cannot run under such a limit.
  if ! grep -q __asan_init "$program"; then
    for mib in 150 400 1000; do
      expect_one_error_line "$name-address-space-$mib" 1 "^$name: .* $mib MiB .*\(ulimit -v\)" -- \
        prlimit --as=$((mib << 20)) "$program" "${arguments[@]}"
    done
    expect_one_error_line "$name-data-size" 1 "^$name: .* 300 MiB .*\(ulimit -d\)" -- \
      prlimit --data=$((300 << 20)) "$program" "${arguments[@]}"
  fi
done
step limits-leave-nothing test -z "$(ls -A "$work/empty")"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
