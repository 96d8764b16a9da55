# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests: minimal Debian 12 systems made from the archive and kept in
# $cache (default /var/cache/korvelin-test), a fresh copy unpacked for each use, and commands run
# inside one. The base system (debootstrap's minbase) is made once a week; a system that also
# holds a package's build dependencies is kept beside it, named after what it was made from.
# Needs root and Debian's archive; skip_unless_able exits with status 77 without them.

cache=${KORVELIN_TEST_CACHE:-/var/cache/korvelin-test}
suite=bookworm

skip_unless_able() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: making a minimal Debian system needs root"
    exit 77
  fi
  # The mirror apt uses on this machine.
  mirror=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
  [[ -n $mirror ]] || mirror=$(awk '$1 == "deb" && $3 == "'$suite'" {print $2; exit}' \
    /etc/apt/sources.list 2>/dev/null)
  mirror=${mirror:-http://deb.debian.org/debian}
  if ! wget -q --spider --timeout=20 --tries=2 "$mirror/dists/$suite/Release"; then
    echo "SKIP: Debian's archive ($mirror) cannot be reached"
    exit 77
  fi
  export mirror
  mkdir -p "$cache/archives/partial" "$cache/lists/partial"
}

# Runs COMMAND..., its output in $work/NAME.log, and says how long it took.
timed() {  # timed NAME COMMAND...
  local started=$SECONDS status
  "${@:2}" >"$work/$1.log" 2>&1
  status=$?
  echo "time $1: $((SECONDS - started)) s"
  ((status == 0)) || tail -20 "$work/$1.log"
  return $status
}

# The tar file of this week's minimal system, made when missing.
base_system() {
  local base=$cache/$suite-minbase-$(date +%G-W%V).tar
  if [[ ! -f $base ]]; then
    local made=$work/base
    make_base() {
      debootstrap --variant=minbase "$suite" "$made" "$mirror" &&
        tar -C "$made" -cf "$base.new" . && mv "$base.new" "$base"
    }
    timed debootstrap make_base >&2 || return 1
    rm -rf "$made"
    find "$cache" -maxdepth 1 -name "$suite-minbase-*.tar" ! -path "$base" -delete
  fi
  echo "$base"
}

# Unpacks the system TAR into ROOT, with apt's sources and the host's name service.
unpack_system() {  # unpack_system TAR ROOT
  mkdir -p "$2"
  tar -C "$2" -xf "$1" || return 1
  printf 'deb %s %s main\n' "$mirror" "$suite" "$mirror" "$suite-updates" >"$2/etc/apt/sources.list"
  cp /etc/resolv.conf "$2/etc/resolv.conf"
}

# Mounts what a command inside ROOT needs: processes, devices, and apt's lists and downloads
# kept from the last run. Call it in a mount namespace of the test's own (unshare --mount), so
# that the mounts go with the namespace however the test ends.
mount_system() {  # mount_system ROOT
  mount -t proc proc "$1/proc"
  mount --rbind /dev "$1/dev"
  mount --bind "$cache/archives" "$1/var/cache/apt/archives"
  mount --bind "$cache/lists" "$1/var/lib/apt/lists"
}

# Runs COMMAND... inside ROOT as root, with a bare environment.
in_system() {  # in_system ROOT COMMAND...
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# A folder of the test's own in $work, removed when the test ends.
make_work() {
  work=$(mktemp -d)
  trap 'remove_work "$work"' EXIT
  export work
}

# Runs the test's second half: SCRIPT BUILD SOURCE --inside, in a mount namespace of its own
# (with any further unshare options), so that every mount goes with the namespace however the
# test ends. Exits with its status.
run_inside() {  # run_inside SCRIPT BUILD SOURCE [UNSHARE_OPTION...]
  unshare --mount --propagation private "${@:4}" "$1" "$2" "$3" --inside
  exit $?
}

# Removes WORK unless a mount of this test is still under it.
remove_work() {  # remove_work WORK
  if grep -qF " $1/" /proc/self/mounts; then
    echo "mounts remain under $1; it is left in place" >&2
  else
    rm -rf "$1"
  fi
}
