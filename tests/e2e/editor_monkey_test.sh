#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A monkey edits levels in the built level editor for SECONDS under Xvfb with openbox, ending it
# every way and starting it again, and checks that no state it showed is lost
# (editor_monkey.py). The stream is drawn from a seed, printed first and kept in OUT_DIR/seed
# with the actions, the editor's traces and output; KORVELIN_EDITOR_MONKEY_SEED=N plays seed N
# again, KORVELIN_EDITOR_MONKEY_SECONDS=S plays S seconds instead.
# Usage: editor_monkey_test.sh BUILD_DIR OUT_DIR SECONDS
set -uo pipefail
build=$1
out=$2
seconds=${KORVELIN_EDITOR_MONKEY_SECONDS:-$3}
seed=${KORVELIN_EDITOR_MONKEY_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
source "$(dirname "$0")/xvfb.sh"
begin_x_test "$out" openbox
echo "$seed" >"$out/seed"
# The editor's kept work and temporary files, where the monkey looks for them.
export XDG_DATA_HOME=$work/share
export XDG_RUNTIME_DIR=$work/run
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
folder=$work/program
mkdir -p "$folder"
cp -r "$build/Data" "$build/Geluid" "$build/Beeld" "$folder/"

echo "seed $seed, $seconds s of editing"
/usr/bin/python3 "$(dirname "$0")/editor_monkey.py" "$build/korvelin-editor" "$folder" "$out" \
  "$seconds" "$seed"
status=$?
if [[ $status -ne 0 ]]; then
  echo "FAILED with seed $seed; to play it again: KORVELIN_EDITOR_MONKEY_SEED=$seed $0 $*"
  echo "the actions, the editor's traces and output are in $out"
fi
exit $status
