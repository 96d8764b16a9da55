#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a machine that holds nothing else: a minimal Debian 12 (debootstrap's minbase)
# gets it with "apt-get install ./korvelin_*.deb", as a player would; inside it the game prints
# its version, checks its levels, replays a game headless with the summary the build tree
# gives, and opens its window on an X server of the host; "apt-get purge" then leaves no file of
# the package behind. The minimal system is made once a week and kept as a tar file in CACHE
# (default /var/cache/korvelin-test), with the packages apt downloads; each run unpacks a fresh
# copy. Every phase is timed. Needs root and Debian's archive; without them it is skipped
# (status 77).
# Usage: clean_system_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
cache=${KORVELIN_TEST_CACHE:-/var/cache/korvelin-test}
suite=bookworm

# The second half runs in a mount namespace of its own, so that every mount into the minimal
# system goes with it, however the test ends.
if [[ ${3:-} == --inside ]]; then
  inside=1
else
  inside=0
  if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: making a minimal Debian system needs root"
    exit 77
  fi
fi

# Its steps, counted, its waits and its look at the screen, as the end-to-end tests have them.
source "$source/tests/e2e/xvfb.sh"
timed() {  # timed NAME COMMAND...: runs the command, its output in $work/NAME.log
  local started=$SECONDS status
  "${@:2}" >"$work/$1.log" 2>&1
  status=$?
  echo "time $1: $((SECONDS - started)) s"
  ((status == 0)) || tail -20 "$work/$1.log"
  return $status
}

if ((!inside)); then
  # The mirror apt uses on this machine.
  mirror=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
  [[ -n $mirror ]] || mirror=$(awk '$1 == "deb" && $3 == "'$suite'" {print $2; exit}' \
    /etc/apt/sources.list 2>/dev/null)
  mirror=${mirror:-http://deb.debian.org/debian}
  if ! wget -q --spider --timeout=20 --tries=2 "$mirror/dists/$suite/Release"; then
    echo "SKIP: Debian's archive ($mirror) cannot be reached"
    exit 77
  fi
  work=$(mktemp -d)
  # The mounts into the minimal system live in the namespace of the second half only; should
  # one ever show here, nothing under it is removed.
  cleanup() {
    if grep -qF " $work/" /proc/self/mounts; then
      echo "mounts remain under $work; it is left in place" >&2
    else
      rm -rf "$work"
    fi
  }
  trap cleanup EXIT
  export work mirror

  (cd "$build" && timed package cpack -G DEB -B "$work/package")
  deb=$(ls "$work"/package/korvelin_*.deb 2>/dev/null | head -1)
  [[ -f $deb ]] || { echo "FAIL package-built"; exit 1; }

  mkdir -p "$cache/archives/partial" "$cache/lists/partial"
  base=$cache/$suite-minbase-$(date +%G-W%V).tar
  if [[ ! -f $base ]]; then
    make_base() {
      debootstrap --variant=minbase "$suite" "$work/base" "$mirror" &&
        tar -C "$work/base" -cf "$base.new" . && mv "$base.new" "$base"
    }
    timed debootstrap make_base || { echo "FAIL minimal-system-made"; exit 1; }
    rm -rf "$work/base"
    find "$cache" -maxdepth 1 -name "$suite-minbase-*.tar" ! -path "$base" -delete
  fi
  mkdir "$work/root"
  timed unpack tar -C "$work/root" -xf "$base" || exit 1
  cp "$deb" "$work/root/tmp/"
  cp /etc/resolv.conf "$work/root/etc/resolv.conf"
  export deb_name=${deb##*/}
  unshare --mount --propagation private "$0" "$build" "$source" --inside
  exit $?
fi

# Inside the namespace: the minimal system with the host's devices, processes and X sockets,
# and apt's lists and downloads kept from the last run.
root=$work/root
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
mount --bind "$cache/lists" "$root/var/lib/apt/lists"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root \
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

printf 'deb %s %s main\n' "$mirror" "$suite" "$mirror" "$suite-updates" >"$root/etc/apt/sources.list"
timed apt-update in_root apt-get update -q
step installed timed apt-install in_root apt-get install -y -q "/tmp/$deb_name"
if ! in_root dpkg -s korvelin >/dev/null 2>&1; then
  echo "$passes passed, $((failures + 1)) failed"
  exit 1
fi
in_root dpkg -L korvelin | sort >"$work/files"

step version test "$(in_root korvelin --version)" = "korvelin 1.0"
step check-levels timed check-levels in_root korvelin --check-levels
cp "$source/tests/cli/played_game.replay" "$root/tmp/"
wanted=$("$build/korvelin" --replay "$source/tests/cli/played_game.replay" --headless \
  --program-folder "$source/assets" 2>/dev/null)
got=$(in_root korvelin --replay /tmp/played_game.replay --headless 2>/dev/null)
echo "     headless replay: $got"
step headless-replay test -n "$got" -a "$got" = "$wanted"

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

step purged timed purge in_root apt-get purge -y -q korvelin
left=()
while read -r path; do
  [[ -e $root$path && ! -d $root$path ]] && left+=("$path")
done <"$work/files"
for folder in /usr/share/games/korvelin /usr/share/doc/korvelin; do
  [[ -e $root$folder ]] && left+=("$folder")
done
step nothing-left test ${#left[@]} -eq 0
[[ ${#left[@]} -eq 0 ]] || printf '     left behind: %s\n' "${left[@]}"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
