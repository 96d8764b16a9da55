#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An author makes a level of 43 bricks, mirror-symmetric about the playfield's middle, in the
# level editor under openbox, with the mouse and the keyboard, and the saved file is checked
# byte for byte: first with symmetric drawing (M, a half row dragged, 4, a half row, 3, a click
# on the middle, Ctrl+S: seven actions), then anew from the left half alone with a mirrored copy
# (Ctrl+A, Ctrl+M). Last, a hang-up while a test game runs: the game ends with the editor, its
# temporary folder goes, and the next start offers the unsaved brick back. Screenshots go to
# OUT_DIR. Usage: editor_mirror_test.sh BUILD_DIR OUT_DIR
set -uo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/game.sh"
begin_x_test "$2" openbox
# The editor's recovery files and temporary folders, where the test can look at them.
export XDG_DATA_HOME=$work/share
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"

source "$(dirname "$0")/editor.sh"
open_editor || exit 1

# Every mouse action (a click, a drag from press to release) and every key is one action.
actions=0
act() {
  actions=$((actions + 1))
  "$@"
}
click() { xdotool mousemove $(centre "$1" "$2") click 1; }
# A half row from the middle brick to the left edge: one press, the way, one release.
drag_row() {  # drag_row TOP
  xdotool mousemove $(centre "$1" 5775) mousedown 1
  local left
  for left in 4815 3855 2895 1935 975; do
    xdotool mousemove --sync $(centre "$1" "$left")
  done
  xdotool mouseup 1
}
# The file's lines of a brick and, for one off the middle, its mirror image (Left' = 11550 - Left).
pair() {  # pair TOP LEFT CODE
  printf '%s,%s,%s\r\n' "$1" "$2" "$3"
  (($2 != 5775)) && printf '%s,%s,%s\r\n' "$1" $((11550 - $2)) "$3"
}
symmetric_row() {  # symmetric_row TOP CODE: the order in which the stroke paints them
  local k
  for k in $(seq 0 10); do pair "$1" $((5775 - 480 * k)) "$2"; done
}
half_row() {  # half_row TOP CODE
  local k
  for k in $(seq 0 10); do printf '%s,%s,%s\r\n' "$1" $((5775 - 480 * k)) "$2"; done
}
mirrors() {  # mirrors TOP CODE
  local k
  for k in $(seq 1 10); do printf '%s,%s,%s\r\n' "$1" $((5775 + 480 * k)) "$2"; done
}
saved_as() { cmp -s "$level" "$1"; }

{
  symmetric_row 480 1
  symmetric_row 750 4
  printf '1020,5775,3\r\n'
} >"$work/symmetric"
act xdotool key m
act drag_row 480
act xdotool key 4
act drag_row 750
act xdotool key 3
act click 1020 5775
act xdotool key ctrl+s
step symmetric-level-saved wait_until saved_as "$work/symmetric"
shot 2-symmetric
cp "$level" "$out/symmetric-saved"
echo "the 43-brick mirrored level took $actions actions"
step at-most-15-actions test "$actions" -le 15
"$build/korvelin" --check-levels "$folder" >"$out/check.txt" 2>&1
step checker-takes-the-program-folder-and-passes-it test $? = 0
step checker-counts-43 grep -q "morvLevel11: 43 bricks$" "$out/check.txt"

# The same level from its left half: New, the half rows without symmetric drawing, the middle,
# then everything chosen and copied mirrored.
{
  half_row 480 1
  half_row 750 4
  printf '1020,5775,3\r\n'
  mirrors 480 1
  mirrors 750 4
} >"$work/copied"
xdotool key ctrl+n m 1
drag_row 480
xdotool key 4
drag_row 750
xdotool key 3
click 1020 5775
xdotool key ctrl+a ctrl+m ctrl+s
step mirrored-copy-saved wait_until saved_as "$work/copied"
shot 3-copied
cp "$level" "$out/copied-saved"
step same-bricks-either-way cmp -s <(sort "$work/symmetric") <(sort "$level")

# A hang-up in the middle of a test play, with a brick not saved.
xdotool key 2
click 3000 3000
xdotool key F5
step test-play-opens wait_until window_shown "$main_title"
temporary_folder() { compgen -G "$TMPDIR/korvelin-editor-*" >/dev/null; }
step test-level-written temporary_folder
kill -HUP "$editor"
wait_for_exit "$editor"
step editor-ends-on-a-hang-up test "$exit_status" = 129
step game-ends-with-it wait_until not window_shown "$main_title"
step temporary-folder-removed not temporary_folder
step level-file-untouched saved_as "$work/copied"

start_editor
step recovery-offered wait_until box_shown '^Korvelin-levelbewerker$'
offer=$(window_of_kind DIALOG --name '^Korvelin-levelbewerker$')
wait_until painted "$offer"
shot 4-offered
focus "$offer"
xdotool key Return
step recovered-level-shown-unsaved wait_until window_shown '^morvLevel11\*'
focus "$(window_id '^morvLevel11')"
xdotool key ctrl+s
recovered() { [[ $(wc -l <"$level") == 44 ]] && tail -1 "$level" | grep -q ',2'$'\r'; }
step recovered-brick-saved wait_until recovered
xdotool key ctrl+q
wait_for_exit "$editor"
step closes-without-a-question test "$exit_status" = 0

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
