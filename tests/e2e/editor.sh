# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the level editor's end-to-end tests after xvfb.sh, with $build, $out and $work set:
# a program folder of their own with the game's levels but no level 1 of series 1, the editor
# on it, and where its canvas lies on the screen.

folder=$work/program
level=$folder/Data/morvLevel11
mkdir -p "$folder"
cp -r "$build/Data" "$build/Geluid" "$build/Beeld" "$folder/"
rm -f "$level"
: >"$out/editor.log"

# Starts the editor on the folder, as COMMAND... when given (env, setpriv, prlimit: each runs
# the editor in its own process), its output in $editor_log.
editor_log=$out/editor.log
# In Dutch: the tests drive its menus by their Dutch accelerators and read its Dutch lines.
editor_language=(LANGUAGE=nl LC_ALL=nl_NL.UTF-8)
# The program started; a test may point it at a copy.
editor_program=$build/korvelin-editor
start_editor() {  # start_editor [COMMAND...]
  env "${editor_language[@]}" "$@" "$editor_program" "$folder" >>"$editor_log" 2>&1 &
  editor=$!
}
# The system's reason for the error number N in the editor's language, as the editor names it.
system_reason() {  # system_reason N
  env "${editor_language[@]}" python3 -c 'import ctypes, locale, sys
locale.setlocale(locale.LC_ALL, "")
libc = ctypes.CDLL(None)
libc.strerror.restype = ctypes.c_char_p
print(libc.strerror(int(sys.argv[1])).decode())' "$1"
}

# Starts the editor, focuses its window ($window) and finds the design screen on it. An editor
# that does not open on the first level when it is missing fails here.
open_editor() {  # open_editor [COMMAND...]
  start_editor "$@"
  step editor-opens wait_until window_shown 'morvLevel11'
  ((failures == 0)) || { cat "$editor_log"; return 1; }
  window=$(window_id 'morvLevel11')
  focus "$window"
  step canvas-found wait_until screen_shows 1-empty canvas_drawn
}

# A canvas that does not draw the playfield: its red line spans the full 12000 twips at 7320
# twips down, which also tells where the design screen lies.
canvas_drawn() {
  read -r line_width line_height line_left line_top < <(red_line "$1")
  ((${line_width:-0} > 600))
}
# The pixel at the centre of a brick whose top left corner is at TOP, LEFT twips.
centre() {
  awk -v top="$1" -v left="$2" -v w="$line_width" -v h="$line_height" -v x="$line_left" \
    -v y="$line_top" 'BEGIN { s = w / 12000; oy = y + h / 2 - 7320 * s
      printf "%d %d", x + (left + 225) * s + 0.5, oy + (top + 112.5) * s + 0.5 }'
}
