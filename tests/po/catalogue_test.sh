#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue is whole: the template holds exactly the texts the sources mark, and every
# translation holds exactly the template's texts, each translated, none fuzzy, with the
# template's placeholders. A text added to the sources without its Dutch fails here.
# Usage: catalogue_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
mkdir -p "$work"
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

"$source_dir/tools/extract_messages" "$work/fresh.pot"
# msgcomm --unique prints the texts that only one of the two holds; none when they agree.
differing=$(msgcomm --unique --no-location "$work/fresh.pot" "$source_dir/po/korvelin.pot")
[[ -z $differing ]] ||
  fail "po/korvelin.pot is not the sources' texts (run tools/update_translations):"$'\n'"$differing"

for po in "$source_dir"/po/*.po; do
  name=po/$(basename "$po")
  msgfmt --check -o /dev/null "$po" || fail "$name does not compile"
  differing=$(msgcomm --unique --no-location "$work/fresh.pot" "$po")
  [[ -z $differing ]] || fail "$name has other texts than the sources:"$'\n'"$differing"
  for kind in untranslated only-fuzzy only-obsolete; do
    left=$(msgattrib "--$kind" --no-location "$po")
    [[ -z $left ]] || fail "$name: $kind texts:"$'\n'"$left"
  done
  # A translation that drops or invents a placeholder shows a wrong or missing value.
  python3 - "$po" <<'PY' || fail "$name: placeholders differ"
import re, subprocess, sys
text = subprocess.run(["msgcat", "--no-wrap", "--no-location", sys.argv[1]],
                      capture_output=True, text=True, check=True).stdout
def joined(block):
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', block))
bad = 0
for entry in text.split("\n\n"):
    ids = re.findall(r'^msgid(?:_plural)? ((?:".*"\n?)+)', entry, re.M)
    strs = re.findall(r'^msgstr(?:\[\d\])? ((?:".*"\n?)+)', entry, re.M)
    if not ids or not joined(ids[0]):
        continue
    wanted = sorted(set(re.findall(r"%\d", joined(ids[-1]))))
    for translated in strs:
        if sorted(set(re.findall(r"%\d", joined(translated)))) != wanted:
            print(f"{joined(ids[0])!r}: {joined(translated)!r} should hold {wanted}")
            bad = 1
sys.exit(bad)
PY
done
exit $failed
