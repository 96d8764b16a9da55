#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The level editor never loses an author's unsaved work, as the program runs under Xvfb and
# openbox. A brick drawn and the editor killed politely is offered at the next start; a
# hang-up, a kill, Escape or the window manager's close at that question keeps it for later,
# and only Return (restore) and saving take it away. Where the editor's data folder cannot take
# the work (no home, a home or folder that is write-protected, a plain file in its place, a
# full disk) it goes elsewhere, which standard error names once, and the next start finds it
# there; a full disk leaves no empty or partial file. A kill -9 loses nothing kept a moment
# before. Under a file size limit a failed save keeps the editor running and says that the work
# cannot be kept. Logs go to OUT_DIR. Usage: editor_recovery_test.sh BUILD_DIR OUT_DIR
set -uo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
begin_x_test "$2" openbox
at_exit 'mountpoint -q "$work/full" && umount "$work/full"'
# Some rows run the editor as the unprivileged user nobody, for whom write protection holds.
chmod 755 "$work"
export XDG_DATA_HOME=$work/share
export XDG_RUNTIME_DIR=$work/run
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
herstel=$XDG_DATA_HOME/korvelin-editor/herstel
source "$(dirname "$0")/editor.sh"
beside=$folder/Data/.korvelin-editor-herstel
box='^Korvelin-levelbewerker$'

kept_files() { find "$work" -name '*.herstel' -type f | sort; }
kept_count() { kept_files | wc -l; }
nothing_kept() { [[ $(kept_count) == 0 ]]; }
holds_brick() { [[ -n $1 ]] && grep -q $'^2910,2895,1\r$' "$1"; }
kept_holds_brick() { holds_brick "$(kept_files)"; }
# Opens the editor (as COMMAND... when given) and draws a violet brick at Top 2910, Left 2895;
# the title's mark shows it unsaved.
draw_brick() {  # draw_brick [COMMAND...]
  start_editor "$@"
  wait_until window_shown 'morvLevel11' || return 1
  window=$(window_id 'morvLevel11')
  focus "$window"
  wait_until screen_shows drawn canvas_drawn 2>/dev/null || return 1
  xdotool key 1 mousemove $(centre 2910 2895) click 1
  wait_until window_shown '^morvLevel11\*'
}
end_with() {  # end_with SIGNAL
  kill -"$1" "$editor"
  wait_for_exit "$editor"
}
ended_with() { [[ $exit_status == $((128 + $(kill -l "$1"))) ]]; }
question_shown() { wait_until box_shown "$box"; }
quit_editor() {
  focus "$(window_id 'morvLevel11')"
  xdotool key ctrl+q
  wait_for_exit "$editor"
}

# A polite kill keeps the brick.
draw_brick
end_with TERM
step kill-ends-143 ended_with TERM
step kill-keeps-one-file test "$(kept_count)" = 1
kept=$(kept_files)
step kept-in-the-data-folder test "$(dirname "$kept")" = "$herstel"
step kept-file-holds-the-brick holds_brick "$kept"
cp "$kept" "$work/kept-before"

# Every way the question can end but an answer keeps it, untouched.
for ending in HUP TERM INT Escape alt+F4; do
  start_editor
  step "$ending-question-shown" question_shown
  case $ending in
    HUP | TERM | INT)
      end_with "$ending"
      step "$ending-ends-the-editor" ended_with "$ending"
      ;;
    *)
      focus "$(window_of_kind DIALOG --name "$box")"
      xdotool key "$ending"
      step "$ending-closes-the-question" wait_until not box_shown "$box"
      quit_editor
      step "$ending-editor-closes-untouched" test "$exit_status" = 0
      ;;
  esac
  step "$ending-keeps-the-work" cmp -s "$kept" "$work/kept-before"
  step "$ending-adds-nothing" test "$(kept_count)" = 1
done
shot 1-question

# Restored, then saved: nothing kept is left.
start_editor
step restore-question-shown question_shown
focus "$(window_of_kind DIALOG --name "$box")"
xdotool key Return
step restored-unsaved wait_until window_shown '^morvLevel11\*'
step restored-file-taken-over wait_until not test -e "$kept"
focus "$(window_id 'morvLevel11')"
xdotool key ctrl+s
step restored-brick-saved wait_until holds_brick "$level"
step saved-work-leaves-no-kept-file wait_until nothing_kept
quit_editor
step restored-editor-closes test "$exit_status" = 0
rm -f "$level"

# Where the data folder cannot take the work. Each row: how the editor runs, what is done first,
# and where the work must go; standard error names that place once.
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# nobody runs a copy of the programs and their catalogue, with the sanitizers' suppressions, in a
# folder anyone may search: the build may lie where nobody cannot reach it (a clone in a private
# temporary folder), and the editor would then speak English and its sanitizer fail to start.
programs=$work/programs
mkdir -p "$programs"
for part in korvelin korvelin-editor locale; do cp -r "$build/$part" "$programs/"; done
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$programs/lsan-suppressions.txt"
  nobody=(env "LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$programs/lsan-suppressions.txt}"
          "${nobody[@]}")
fi
chmod -R a+rX "$programs"
mkdir -p "$work/locked-home" "$work/nobody-home/.local/share/korvelin-editor/herstel"
mkdir -m 700 "$work/nobody-run"
chown 65534:65534 "$work/nobody-run" "$work/nobody-home"
chown -R 65534:65534 "$work/nobody-home/.local"
chmod 555 "$work/nobody-home/.local/share/korvelin-editor/herstel"
no_home=(env -u HOME -u XDG_DATA_HOME)
rows=(
  "no-home|${no_home[*]}|$beside"
  "data-folder-a-plain-file|env|$beside"
  "home-write-protected|env -u XDG_DATA_HOME HOME=$work/locked-home XDG_RUNTIME_DIR=$work/nobody-run ${nobody[*]}|$work/nobody-run/korvelin-editor-herstel"
  "data-folder-write-protected|env -u XDG_DATA_HOME HOME=$work/nobody-home XDG_RUNTIME_DIR=$work/nobody-run ${nobody[*]}|$work/nobody-run/korvelin-editor-herstel"
)
for row in "${rows[@]}"; do
  IFS='|' read -r name command place <<<"$row"
  editor_program=$build/korvelin-editor
  [[ $command == *setpriv* ]] && editor_program=$programs/korvelin-editor
  [[ $name == data-folder-a-plain-file ]] && { rm -rf "$herstel"; : >"$herstel"; }
  editor_log=$out/$name.log
  # shellcheck disable=SC2086
  draw_brick $command
  end_with TERM
  step "$name-ends-143" ended_with TERM
  step "$name-kept-in-$(basename "$place")" holds_brick "$(kept_files)"
  step "$name-kept-there" test "$(dirname "$(kept_files)")" = "$place"
  step "$name-named-once" test "$(grep -c "het staat nu in $place\$" "$editor_log")" = 1
  if [[ $name == no-home ]]; then
    # shellcheck disable=SC2086
    start_editor $command
    step "$name-offered-next-time" question_shown
    end_with TERM
  fi
  [[ -f $herstel ]] && rm "$herstel"
  find "$work" -name '*.herstel' -type f -delete
done
editor_program=$build/korvelin-editor

# A full disk: the work goes beside the levels, and nothing is left on the full disk.
if [[ $(id -u) -ne 0 ]]; then
  echo "skip full-disk: mounting a small file system needs root"
else
  mkdir "$work/full"
  mount -t tmpfs -o size=64k tmpfs "$work/full"
  mkdir -p "$work/full/share/korvelin-editor/herstel"
  dd if=/dev/zero of="$work/full/filler" bs=4k status=none 2>/dev/null
  editor_log=$out/full-disk.log
  draw_brick env XDG_DATA_HOME="$work/full/share"
  end_with TERM
  step full-disk-ends-143 ended_with TERM
  step full-disk-kept-beside-the-levels test "$(dirname "$(kept_files)")" = "$beside"
  step full-disk-reason-named grep -qF "$(system_reason 28)" "$editor_log"
  step full-disk-leaves-nothing test -z "$(find "$work/full/share" -type f)"
  find "$work" -name '*.herstel' -type f -delete
fi

# A kill -9 once the brick is kept: the next start offers it.
editor_log=$out/kill.log
draw_brick
step kept-while-running wait_until kept_holds_brick
end_with KILL
start_editor
step kill-9-offered-next-time question_shown
end_with TERM
find "$work" -name '*.herstel' -type f -delete

# A file size limit (SIGXFSZ ignored): saving a level larger than it fails, and the editor runs
# on, says why and that the work cannot be kept anywhere.
editor_log=$out/file-size.log
draw_brick prlimit --fsize=300 --
drag_row() {  # drag_row TOP
  xdotool mousemove $(centre "$1" 600) mousedown 1
  local left
  for left in 3000 6000 9000 11000; do xdotool mousemove --sync $(centre "$1" "$left"); done
  xdotool mouseup 1
}
drag_row 1500
drag_row 2000
xdotool key ctrl+s
step file-size-save-fails-with-a-message question_shown
step file-size-editor-runs not process_ended "$editor"
step file-size-work-not-kept-said \
  wait_until grep -q "morvLevel11 kan nergens worden bewaard: .*$(system_reason 27)" "$editor_log"
shot 2-file-size
end_with TERM
step file-size-ends-143 ended_with TERM

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
