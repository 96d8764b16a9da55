#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source package from the source tree's own files with dpkg-source, has lintian look
# it over, and builds it as a distribution does: dpkg-buildpackage in a minimal Debian 12 that
# holds only the declared build dependencies, as a user without root. Lintian then looks over
# the whole upload (.changes: source, packages and debug symbols). No error and no warning may
# show; the informational and pedantic notes are shown whole. The packages are left in
# BUILD_DIR/packages for the other package tests. Needs root and Debian's archive; without them
# it is skipped (status 77).
# Usage: source_package_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
here=$(dirname "$(realpath "$0")")
source "$here/debian_system.sh"
source "$source/tests/e2e/xvfb.sh"

if [[ ${3:-} != --inside ]]; then
  skip_unless_able
  make_work
  run_inside "$0" "$build" "$source"
fi

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
packages=$build/packages
rm -rf "$packages"
mkdir -p "$packages" "$work/source/korvelin-$version"

# The files the project keeps, as they stand in the tree: no build folder, nothing ignored.
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$source" --null -T - -cf - | tar -C "$work/source/korvelin-$version" -xf -
else
  tar -C "$source" --exclude='./build*' -cf - . | tar -C "$work/source/korvelin-$version" -xf -
fi
make_source() { (cd "$work/source" && dpkg-source -b "korvelin-$version"); }
step source-package timed dpkg-source make_source
dsc=$work/source/korvelin_$version.dsc
[[ -f $dsc ]] || { echo "$passes passed, $((failures + 1)) failed"; exit 1; }

# Lintian: every error and warning fails, and so does a note of missing hardening or of a
# misspelt word, whatever its level; the other notes are shown.
look_over() {  # look_over NAME FILE
  local verdict status
  verdict=$(lintian --fail-on error,warning --display-info --pedantic "$2" 2>&1)
  status=$?
  grep -v 'running with root privileges' <<<"$verdict" | sed 's/^/     lintian: /'
  step "$1" test "$status" -eq 0
  step "$1-no-hardening-note" test -z "$(grep -E ' hardening-' <<<"$verdict")"
  step "$1-no-spelling-note" test -z "$(grep -E ' spelling-error' <<<"$verdict")"
}
look_over lintian-source "$dsc"

# A system with the build dependencies and nothing else, kept while debian/control stays.
base=$(base_system) || { echo "FAIL minimal-system-made"; exit 1; }
wanted=$(sha256sum <"$source/debian/control" | cut -c1-16)
builder=$cache/$suite-build-$(date +%G-W%V)-$wanted.tar
root=$work/root
if [[ ! -f $builder ]]; then
  make_builder() {
    unpack_system "$base" "$root" && mount_system "$root" &&
      cp -r "$work/source/korvelin-$version" "$root/tmp/" &&
      in_system "$root" apt-get update -q &&
      in_system "$root" apt-get build-dep -y -q --no-install-recommends "/tmp/korvelin-$version" &&
      in_system "$root" apt-get clean && rm -rf "$root/tmp/korvelin-$version" &&
      umount -R "$root/proc" "$root/dev" "$root/var/cache/apt/archives" "$root/var/lib/apt/lists" &&
      in_system "$root" useradd --create-home builder &&
      tar -C "$root" -cf "$builder.new" . && mv "$builder.new" "$builder"
  }
  step build-system-made timed build-system make_builder
  [[ -f $builder ]] || { echo "$passes passed, $failures failed"; exit 1; }
  remove_work "$root"
  find "$cache" -maxdepth 1 -name "$suite-build-*.tar" ! -path "$builder" -delete
fi
step build-system-unpacked timed unpack unpack_system "$builder" "$root"
mount_system "$root"

# The build, as the user builder, from the source package alone.
mkdir "$root/build"
cp "$dsc" "$work/source/korvelin_$version.tar."* "$root/build/"
chown -R --reference="$root/home/builder" "$root/build"
# Without the package's own tests, which the suite runs in its own builds: they double the
# build's time. KORVELIN_DEB_BUILD_OPTIONS= (empty) builds with them, and so checks the build
# dependencies the tests alone need.
options=${KORVELIN_DEB_BUILD_OPTIONS-nocheck}
as_builder() {
  in_system "$root" setpriv --reuid=builder --regid=builder --init-groups \
    env HOME=/home/builder DEB_BUILD_OPTIONS="parallel=$(nproc) $options" \
    sh -c "cd /build && $*"
}
step unpacked-as-builder timed extract as_builder dpkg-source -x "korvelin_$version.dsc"
step built timed build as_builder "cd korvelin-$version && dpkg-buildpackage -us -uc"
changes=$(ls "$root"/build/korvelin_"$version"_*.changes 2>/dev/null | head -1)
step changes-made test -f "$changes"
[[ -f $changes ]] || { echo "$passes passed, $failures failed"; exit 1; }
for file in "$root"/build/*; do [[ -f $file ]] && cp "$file" "$packages/"; done
ls "$packages" | sed 's/^/     made: /'
look_over lintian-upload "$packages/${changes##*/}"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
