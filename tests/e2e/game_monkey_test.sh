#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A monkey plays the built game for SECONDS under Xvfb with openbox: random keys, menus, boxes,
# windows closed, the focus taken away, games ended every way (game_monkey.py). The stream is
# drawn from a seed, printed first and kept in OUT_DIR/seed with every game's recording, output,
# actions and windows seen; KORVELIN_GAME_MONKEY_SEED=N plays seed N again, and
# KORVELIN_GAME_MONKEY_SECONDS=S plays S seconds instead.
# Usage: game_monkey_test.sh KORVELIN OUT_DIR SECONDS
set -uo pipefail
korvelin=$1
out=$2
seconds=${KORVELIN_GAME_MONKEY_SECONDS:-$3}
seed=${KORVELIN_GAME_MONKEY_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
source "$(dirname "$0")/xvfb.sh"
begin_x_test "$out" openbox
echo "$seed" >"$out/seed"

echo "seed $seed, $seconds s of play"
# -B: no byte code left in the source tree.
/usr/bin/python3 -B "$(dirname "$0")/game_monkey.py" "$korvelin" "$out" "$seconds" "$seed"
status=$?
if [[ $status -ne 0 ]]; then
  echo "FAILED with seed $seed; to play it again: KORVELIN_GAME_MONKEY_SEED=$seed $0 $*"
  echo "the games' recordings, output and actions are in $out"
fi
exit $status
