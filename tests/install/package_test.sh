#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entries and metainfo, then looks at the packages the source package
# made (source_package_test.sh leaves them, lintian-clean, in BUILD_DIR/packages): what each
# declares, that unpacked together they hold and find their files, that the programs carry
# Debian's hardening, and that the manual pages are complete.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passes=0
failures=0

check() {  # check NAME COMMAND...
  local name=$1
  shift
  local output
  if output=$("$@" 2>&1); then
    echo "ok   $name"
    passes=$((passes + 1))
  else
    echo "FAIL $name"
    echo "$output" | tail -5
    failures=$((failures + 1))
  fi
}

for entry in "$source"/packaging/*.desktop; do
  check "desktop-entry $(basename "$entry")" desktop-file-validate "$entry"
done
for metainfo in "$source"/packaging/*.metainfo.xml; do
  check "metainfo $(basename "$metainfo")" appstreamcli validate --no-net "$metainfo"
done

packages=$build/packages
if ! ls "$packages"/*.changes >/dev/null 2>&1; then
  echo "SKIP: no packages made here (source_package_test.sh makes them, as root)"
  exit 77
fi
deb=$(ls "$packages"/korvelin_*.deb 2>/dev/null | head -1)
editor_deb=$(ls "$packages"/korvelin-editor_*.deb 2>/dev/null | head -1)
check packages-made test -f "$deb" -a -f "$editor_deb"
[[ -f $deb && -f $editor_deb ]] || { echo "$passes passed, $failures failed"; exit 1; }
# The debugging symbols of both programs, apart.
for program in korvelin korvelin-editor; do
  check "debug-symbols $program" test -f "$(ls "$packages/$program"-dbgsym_*.*deb 2>/dev/null)"
done

info=$(dpkg-deb -I "$deb")
check section-games grep -q '^ Section: games$' <<<"$info"
check depends-fonts grep -qE '^ Depends: .*fonts-liberation2 \| fonts-liberation' <<<"$info"
check depends-qt grep -qE '^ Depends: .*libqt6widgets6' <<<"$info"
editor_info=$(dpkg-deb -I "$editor_deb")
check editor-section-games grep -q '^ Section: games$' <<<"$editor_info"
check editor-depends-on-the-game grep -qE '^ Depends: .*korvelin \(= 1\.0\)' <<<"$editor_info"

root=$work/root
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$editor_deb" "$root"
game=$root/usr/games/korvelin
data=usr/share/games/korvelin
files=(
  usr/games/korvelin
  usr/share/applications/example.telvex.Korvelin.desktop
  usr/share/metainfo/example.telvex.Korvelin.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/example.telvex.Korvelin.svg
  usr/share/icons/hicolor/256x256/apps/example.telvex.Korvelin.png
  usr/share/man/man6/korvelin.6.gz
  usr/games/korvelin-editor
  usr/share/applications/example.telvex.Korvelin.Editor.desktop
  usr/share/icons/hicolor/scalable/apps/example.telvex.Korvelin.Editor.svg
  usr/share/icons/hicolor/48x48/apps/example.telvex.Korvelin.Editor.png
  usr/share/icons/hicolor/256x256/apps/example.telvex.Korvelin.Editor.png
  usr/share/man/man6/korvelin-editor.6.gz
  usr/share/man/nl/man6/korvelin.6.gz
  usr/share/man/nl/man6/korvelin-editor.6.gz
  usr/share/metainfo/example.telvex.Korvelin.Editor.metainfo.xml
  usr/share/doc/korvelin/copyright
  usr/share/doc/korvelin/changelog.gz
  usr/share/doc/korvelin-editor/copyright
  usr/share/locale/nl/LC_MESSAGES/korvelin.mo
  $data/Beeld/clown.gif
)
for sound in geraakt2 paletje geraakt verloren tada; do files+=("$data/Geluid/$sound.wav"); done
for level in 11 12 13 21 22 23 31 32 33; do files+=("$data/Data/morvLevel$level"); done
missing=()
for file in "${files[@]}"; do [[ -f "$root/$file" ]] || missing+=("$file"); done
check all-files-unpacked test ${#missing[@]} -eq 0
[[ ${#missing[@]} -eq 0 ]] || printf '     missing: %s\n' "${missing[@]}"

check program-stripped grep -q ', stripped' <<<"$(file -b "$game")"
# Fortified functions, stack protector, relro bound now, position-independent: what Debian 12
# builds its own packages with. Control-flow protection is not among them. The editor calls
# memcpy, memset and memmove only with sizes unknown when it is compiled, which leave nothing to
# fortify: the game, built with the same flags, shows that they are used.
for program in korvelin korvelin-editor; do
  options=(--nocfprotection)
  [[ $program == korvelin-editor ]] && options+=(--nofortify)
  verdict=$(hardening-check "${options[@]}" "$root/usr/games/$program" 2>&1)
  hardening_status=$?
  sed 's/^/     hardening-check: /' <<<"$verdict"
  check "hardened $program" test "$hardening_status" -eq 0
done
# The editor starts the game beside it for test play.
check editor-runs test "$("$root/usr/games/korvelin-editor" --version 2>/dev/null)" = \
  "korvelin-editor 1.0"

# Run from the unpacked tree, both programs find their catalogue in share/locale.
for program in korvelin korvelin-editor; do
  check "$program-speaks-dutch" grep -q "^$program: onbekende optie '--bogus'" <<<"$(
    env -u LANGUAGE -u LC_ALL LANG=nl_NL.UTF-8 "$root/usr/games/$program" --bogus 2>&1)"
done
# Run from the unpacked tree, the game must find share/games/korvelin from its games folder.
check finds-levels "$game" --check-levels
printf '0 menu mnuStoppen\nend 0\n' >"$work/stop.replay"
check finds-farewell-picture env QT_QPA_PLATFORM=offscreen \
  timeout 30 "$game" --replay "$work/stop.replay"

# Every manual page renders without a complaint, and the game's covers every option that
# --help lists, the level file format and the folders.
for page in "$root"/usr/share/man/man6/*.6.gz "$root"/usr/share/man/nl/man6/*.6.gz; do
  check "man-renders ${page#"$root"/}" test -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings \
    -l "$page" 2>&1 >/dev/null)"
done
# The Dutch manual is a whole translation: it names every option and file the English one does.
for manual_page in man6 nl/man6; do
  manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/$manual_page/korvelin.6.gz" \
    2>/dev/null)
  undocumented=()
  for option in $(LC_ALL=C.UTF-8 "$game" --help | grep -oE -- '--[a-z-]+' | sort -u); do
    grep -qF -- "$option" <<<"$manual" || undocumented+=("$option")
  done
  sections=('LEVEL FILES' 'FILES' 'ENVIRONMENT')
  [[ $manual_page == nl/* ]] && sections=('LEVELBESTANDEN' 'BESTANDEN' 'OMGEVING')
  for section in "${sections[@]}" 'Top,Left,code' 'Geluid' 'Beeld' '/usr/share/games/korvelin'; do
    grep -qF -- "$section" <<<"$manual" || undocumented+=("$section")
  done
  check "manual-complete $manual_page" test ${#undocumented[@]} -eq 0
  [[ ${#undocumented[@]} -eq 0 ]] || printf '     not in the manual: %s\n' "${undocumented[@]}"
done

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
