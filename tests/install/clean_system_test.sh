#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages on a machine that holds nothing else: a minimal Debian 12 (debootstrap's minbase)
# gets the game and its editor, as source_package_test.sh left them in BUILD_DIR/packages, with
# "apt-get install ./korvelin_*.deb ./korvelin-editor_*.deb", as a player would; inside it both
# programs print their version, the game checks its levels, replays a game headless with the
# trace it was recorded with, and opens its window on an X server of the host; "apt-get purge" then leaves no
# file of either package behind. Each run unpacks a fresh copy of the system that
# debian_system.sh keeps. Every phase is timed. Needs root and Debian's archive; without them it
# is skipped (status 77).
# Usage: clean_system_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
here=$(dirname "$(realpath "$0")")
source "$here/debian_system.sh"
# Its steps, counted, its waits and its look at the screen, as the end-to-end tests have them.
source "$source/tests/e2e/xvfb.sh"

packages=$build/packages
if [[ ${3:-} != --inside ]]; then
  skip_unless_able
  make_work
  debs=()
  for package in korvelin korvelin-editor; do
    debs+=("$(ls "$packages/${package}"_*.deb 2>/dev/null | head -1)")
  done
  [[ -f ${debs[0]} && -f ${debs[1]} ]] || { echo "FAIL packages-made"; exit 1; }
  base=$(base_system) || { echo "FAIL minimal-system-made"; exit 1; }
  timed unpack unpack_system "$base" "$work/root" || exit 1
  cp "${debs[@]}" "$work/root/tmp/"
  export deb_names="${debs[*]##*/}"
  run_inside "$0" "$build" "$source"
fi

# Inside the namespace: the minimal system with the host's devices, processes and X sockets,
# and apt's lists and downloads kept from the last run.
root=$work/root
mount_system "$root"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root() { in_system "$root" "$@"; }

timed apt-update in_root apt-get update -q
read -ra names <<<"$deb_names"
step installed timed apt-install in_root apt-get install -y -q "${names[@]/#//tmp/}"
if ! in_root dpkg -s korvelin korvelin-editor >/dev/null 2>&1; then
  echo "$passes passed, $((failures + 1)) failed"
  exit 1
fi
in_root dpkg -L korvelin korvelin-editor | sort -u >"$work/files"

step version test "$(in_root korvelin --version)" = "korvelin 1.0"
step editor-version test "$(in_root korvelin-editor --version)" = "korvelin-editor 1.0"
step check-levels timed check-levels in_root korvelin --check-levels
# The installed game plays a recorded game on its installed levels pass for pass as it was
# recorded: the digest of its trace is the one the suite keeps.
cp "$source/tests/cli/played_game.replay" "$root/tmp/"
wanted=$(awk '$2 == "tests/cli/played_game.replay" {print $1}' "$source/tests/cli/trace_digests")
got=$(in_root korvelin --replay /tmp/played_game.replay --headless --trace 2>/dev/null |
  sha256sum | cut -d' ' -f1)
step headless-replay test -n "$wanted" -a "$got" = "$wanted"

# The window, on an X server of the host that picks a free display and says it once it is up.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r -t 10 _ xvfb_pid <&3
trap stop_xvfb EXIT
read -r -t 60 display <&3
step x-server-up test -n "$display"
export DISPLAY=:$display
printf '0 menu mnuStart\n100 menu mnuStoppen\nend 100\n' >"$root/tmp/stop.replay"
in_root env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb timeout 120 korvelin \
  --replay /tmp/stop.replay >"$work/window.log" 2>&1 &
game=$!
started=$SECONDS
step window-opened wait_until window_shown KORVELIN
wait "$game"
status=$?
echo "time window: $((SECONDS - started)) s"
step window-game-status-0 test "$status" -eq 0
grep -v 'no sound output found' "$work/window.log" | head -5

step purged timed purge in_root apt-get purge -y -q korvelin korvelin-editor
left=()
while read -r path; do
  [[ -e $root$path && ! -d $root$path ]] && left+=("$path")
done <"$work/files"
for folder in /usr/share/games/korvelin /usr/share/doc/korvelin /usr/share/doc/korvelin-editor; do
  [[ -e $root$folder ]] && left+=("$folder")
done
step nothing-left test ${#left[@]} -eq 0
[[ ${#left[@]} -eq 0 ]] || printf '     left behind: %s\n' "${left[@]}"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
