#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks that the level editor comes with it:
# the program beside the game (which it starts for test play), its desktop entry and icons. Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0

check() {  # check NAME COMMAND...
  if "${@:2}" >/dev/null 2>&1; then
    echo "ok   $1"
  else
    echo "FAIL $1"
    failures=$((failures + 1))
  fi
}

check desktop-entry-valid desktop-file-validate \
  "$source/packaging/example.telvex.Korvelin.Editor.desktop"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL install"; exit 1; }

editor=$(find "$prefix" -name korvelin-editor -type f | head -1)
check editor-installed test -x "$editor"
check game-beside-it test -x "$(dirname "$editor")/korvelin"
check editor-runs test "$("$editor" --version)" = "korvelin-editor 1.0"
check desktop-entry-installed test -f \
  "$prefix/share/applications/example.telvex.Korvelin.Editor.desktop"
for icon in scalable/apps/example.telvex.Korvelin.Editor.svg \
  48x48/apps/example.telvex.Korvelin.Editor.png 256x256/apps/example.telvex.Korvelin.Editor.png; do
  check "icon-${icon%%/*}" test -f "$prefix/share/icons/hicolor/$icon"
done
[[ $failures -eq 0 ]]
