#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry and metainfo, builds the Debian package, unpacks it into a
# temporary root and checks that the unpacked game holds and finds its files.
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

check desktop-entry desktop-file-validate "$source/packaging/example.telvex.Korvelin.desktop"
check metainfo appstreamcli validate --no-net "$source/packaging/example.telvex.Korvelin.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1)
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
check package-built test -f "$deb"
[[ -f "$deb" ]] || { tail -20 "$work/cpack.log"; echo "$passes passed, $((failures)) failed"; exit 1; }

info=$(dpkg-deb -I "$deb")
check section-games grep -q '^ Section: games$' <<<"$info"
check depends-fonts grep -qE '^ Depends: .*fonts-liberation2 \| fonts-liberation' <<<"$info"
check depends-qt grep -qE '^ Depends: .*libqt6widgets6' <<<"$info"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
files=(
  usr/bin/korvelin
  usr/share/applications/example.telvex.Korvelin.desktop
  usr/share/metainfo/example.telvex.Korvelin.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/example.telvex.Korvelin.svg
  usr/share/icons/hicolor/256x256/apps/example.telvex.Korvelin.png
  usr/share/korvelin/Beeld/clown.gif
)
for sound in geraakt2 paletje geraakt verloren tada; do files+=("usr/share/korvelin/Geluid/$sound.wav"); done
for level in 11 12 13 21 22 23 31 32 33; do files+=("usr/share/korvelin/Data/morvLevel$level"); done
missing=()
for file in "${files[@]}"; do [[ -f "$root/$file" ]] || missing+=("$file"); done
check all-files-unpacked test ${#missing[@]} -eq 0
[[ ${#missing[@]} -eq 0 ]] || printf '     missing: %s\n' "${missing[@]}"

# Run from the unpacked tree, the game must find share/korvelin beside its bin folder.
check finds-levels "$root/usr/bin/korvelin" --check-levels
printf '0 menu mnuStoppen\nend 0\n' >"$work/stop.replay"
check finds-farewell-picture env QT_QPA_PLATFORM=offscreen \
  timeout 30 "$root/usr/bin/korvelin" --replay "$work/stop.replay"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
