#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the source package's autopkgtests (debian/tests) as Debian's testing infrastructure does:
# autopkgtest installs the packages source_package_test.sh left in BUILD_DIR/packages into a
# fresh copy of the minimal Debian 12 (its chroot runner), with each test's dependencies, and
# runs the tests there against the installed programs. Every test must pass; the summary is shown. Needs root and
# Debian's archive; without them it is skipped (status 77).
# Usage: autopkgtest_test.sh BUILD_DIR SOURCE_DIR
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
    echo "FAIL no packages in $packages: run source_package_test.sh first"
    exit 1
  fi
  make_work
  base=$(base_system) || { echo "FAIL minimal-system-made"; exit 1; }
  timed unpack unpack_system "$base" "$work/root" || exit 1
  run_inside "$0" "$build" "$source"
fi

mount_system "$work/root"
# The upload as it is: the source package's tests, run on its binary packages.
status=0
autopkgtest --output-dir "$work/out" "$packages"/*.changes -- chroot "$work/root" \
  >"$work/autopkgtest.log" 2>&1 || status=$?
sed 's/^/     summary: /' "$work/out/summary" 2>/dev/null
step autopkgtests-pass test "$status" -eq 0
((status == 0)) || tail -40 "$work/autopkgtest.log"
for test in command-line headless-replays window; do
  step "autopkgtest-$test" grep -qE "^$test +PASS" "$work/out/summary"
done

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
