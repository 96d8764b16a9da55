#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package a second time, with everything a build should not depend on made
# different from the first build (the one source_package_test.sh left in BUILD_DIR/packages):
# another build path, another user and group, another umask, locale, time zone and host name,
# a clock a year ahead. Every package must come out bit for bit the same; where
# one does not, diffoscope shows where. Needs root and Debian's archive; without them it is
# skipped (status 77).
# Usage: reproducible_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
here=$(dirname "$(realpath "$0")")
source "$here/debian_system.sh"
source "$source/tests/e2e/xvfb.sh"

packages=$build/packages
if [[ ${3:-} != --inside ]]; then
  skip_unless_able
  if ! ls "$packages"/*.changes >/dev/null 2>&1; then
    echo "FAIL no first build in $packages: run source_package_test.sh first"
    exit 1
  fi
  make_work
  run_inside "$0" "$build" "$source" --uts
fi

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
wanted=$(sha256sum <"$source/debian/control" | cut -c1-16)
builder=$cache/$suite-build-$(date +%G-W%V)-$wanted.tar
[[ -f $builder ]] || { echo "FAIL no build system: run source_package_test.sh first"; exit 1; }
root=$work/root
step build-system-unpacked timed unpack unpack_system "$builder" "$root"
mount_system "$root"
hostname reproducible-other-host
step clock-shifter-installed timed faketime in_system "$root" apt-get install -y -q faketime
in_system "$root" groupadd --gid 4321 other
in_system "$root" useradd --uid 4321 --gid 4321 --create-home --home-dir /home/other-home other

folder=/srv/a/much/longer/build/path
mkdir -p "$root$folder"
cp "$packages/korvelin_$version.dsc" "$packages/korvelin_$version.tar."* "$root$folder/"
chown -R 4321:4321 "$root$folder"
as_other() {
  in_system "$root" setpriv --reuid=other --regid=other --init-groups \
    env HOME=/home/other-home LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8 TZ=UTC-14 \
    DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" \
    sh -c "umask 0002 && cd $folder && $*"
}
step unpacked timed extract as_other dpkg-source -x "korvelin_$version.dsc"
step built timed build as_other \
  "cd korvelin-$version && faketime -f +1y dpkg-buildpackage -us -uc -b"

differing=()
for first in "$packages"/*.deb "$packages"/*.ddeb; do
  [[ -f $first ]] || continue
  second=$root$folder/${first##*/}
  if [[ ! -f $second ]]; then
    differing+=("${first##*/} (not made)")
  elif cmp -s "$first" "$second"; then
    echo "     same: $(sha256sum "$first" | cut -c1-64) ${first##*/}"
  else
    differing+=("${first##*/}")
    diffoscope --text - "$first" "$second" 2>&1 | tail -80 | sed 's/^/     diffoscope: /'
  fi
done
step bit-identical test ${#differing[@]} -eq 0
[[ ${#differing[@]} -eq 0 ]] || printf '     differs: %s\n' "${differing[@]}"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
