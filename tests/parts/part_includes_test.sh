#!/bin/bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Catches an include that points up or sideways between the parts, and a part that gained an
# arrow the design does not have: for every part, a header of every part is preprocessed with
# the include path that part is built with. The headers of the part itself and of the parts it
# may use must be found, any other must not, and no two parts may reach each other.
#
#   part_includes_test.sh COMPILER FOLDER   (FOLDER: a file per part, its include path)
set -u
compiler=$1
paths=$(realpath "$2")

# A header of each part that includes what it needs of the parts below it.
declare -A header=(
  [core]=game/frm_morvane.h
  [cli]=cli/windowless_commands.h
  [render]=render/playfield_painter.h
  [desktop]=desktop/termination_signals.h
  [audio]=audio/pulse_sound_backend.h
  [shell]=shell/game_shell.h
  [editor_model]=editor_model/recovery_offer.h
  [editor]=editor/editor_window.h
)
# The design's arrows: the parts each part may use, itself included.
declare -A may=(
  [core]="core"
  [cli]="cli core"
  [render]="render core"
  [desktop]="desktop core"
  [audio]="audio core"
  [shell]="shell cli render desktop audio core"
  [editor_model]="editor_model core"
  [editor]="editor editor_model render desktop core"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

parts=()
for file in "$paths"/*; do parts+=("$(basename "$file")"); done
failures=0
declare -A reaches
for part in "${parts[@]}"; do
  if [[ -z ${may[$part]+set} || -z ${header[$part]+set} ]]; then
    echo "FAIL: the part $part is not in this test's tables"
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1

for part in "${parts[@]}"; do
  flags=()
  while IFS= read -r folder; do
    [[ -n $folder ]] && flags+=("-I$folder")
  done <"$paths/$part"
  row="$part:"
  for other in "${parts[@]}"; do
    # Found or not, whatever the header itself includes.
    if printf '#if !__has_include("%s")\n#error\n#endif\n' "${header[$other]}" |
      "$compiler" -E -x c++ - -o /dev/null "${flags[@]}" 2>/dev/null; then
      reaches[$part,$other]=1
      row+=" $other"
    fi
    if [[ " ${may[$part]} " == *" $other "* ]]; then
      # A part it may use must build whole with this path: the header and all it includes.
      if ! echo "#include \"${header[$other]}\"" |
        "$compiler" -std=c++20 -fPIC -E -x c++ - -o /dev/null "${flags[@]}" 2>"$work/error"; then
        echo "FAIL: $part cannot include ${header[$other]}, which it may use:"
        head -3 "$work/error"
        failures=$((failures + 1))
      fi
    elif [[ -n ${reaches[$part,$other]:-} ]]; then
      echo "FAIL: $part can include ${header[$other]}, a part it must not use"
      failures=$((failures + 1))
    fi
  done
  echo "$row"
done

# A circle shows as two parts each reaching the other: what a part reaches, it reaches whole.
for part in "${parts[@]}"; do
  for other in "${parts[@]}"; do
    if [[ $part < $other && -n ${reaches[$part,$other]:-} && -n ${reaches[$other,$part]:-} ]]; then
      echo "FAIL: $part and $other reach each other"
      failures=$((failures + 1))
    fi
  done
done
((failures == 0)) && echo "the parts reach what the design lets them, and no circle"
exit $((failures > 0))
