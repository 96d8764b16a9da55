# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wayland end-to-end tests: the built programs copied where an unprivileged user
# can run them (compositors refuse root, and a build folder under /root is out of that user's
# reach), a session of that user's own, and helpers to wait on it.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" # step, at_least, count_colour, pixel_at, wait_for_exit

test_user=korvelin-test
pids=()

# prepare_session BUILD_DIR: $work holds copies of both programs beside their data folders,
# owned by the user the compositor runs as, with $run_dir as the session's XDG_RUNTIME_DIR.
# Sets $session_env, the whole environment the session's programs get.
prepare_session() {
  work=$(mktemp -d /tmp/korvelin-wayland.XXXXXX)
  chmod 755 "$work"
  cp -r "$1/korvelin" "$1/korvelin-editor" "$1/Data" "$1/Geluid" "$1/Beeld" "$work/"
  run_dir=$work/run
  home=$work/home
  mkdir -m 700 "$run_dir"
  mkdir "$home"
  session_env=(PATH=/usr/bin:/bin:/usr/games HOME="$home" XDG_RUNTIME_DIR="$run_dir"
               LANG=C.UTF-8 SHELL=/bin/sh)
  # A sanitizer build keeps its options; the leak suppressions are copied within reach.
  if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan-suppressions.txt"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/lsan-suppressions.txt}
  fi
  local name
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -n ${!name:-} ]] && session_env+=("$name=${!name}")
  done
  if ((EUID == 0)); then
    id -u "$test_user" >/dev/null 2>&1 ||
      useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$test_user" || return 1
    chown -R "$test_user:" "$work"
  fi
  chmod -R a+rX "$work"
  chmod 700 "$run_dir"
}

# The words that run a command as the session's user, with the session's environment only.
user_prefix() {
  if ((EUID == 0)); then
    prefix=(runuser -u "$test_user" -- env -i "${session_env[@]}")
  else
    prefix=(env -i "${session_env[@]}")
  fi
}
as_user() {
  local prefix
  user_prefix
  "${prefix[@]}" "$@"
}
# Starts a command in the background as the session's user; its process id is in $started.
start_as_user() {
  local prefix
  user_prefix
  "${prefix[@]}" "$@" &
  started=$!
  pids+=("$started")
}

# The session's own processes, compositor last; then its folder.
end_session() {
  local index
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    kill "${pids[index]}" 2>/dev/null
    wait "${pids[index]}" 2>/dev/null
  done
  [[ -n ${work:-} ]] && rm -rf "$work"
}

# The compositor's socket appears once it listens.
wait_for_socket() { wait_until test -S "$run_dir/$1"; }

# Adds the session's variables that the compositor chose itself (`exec env` in its start-up
# file writes them to $run_dir/session.env) to $session_env.
read_session_env() {
  wait_until grep -qs '^WAYLAND_DISPLAY=' "$run_dir/session.env" || return 1
  local line
  while IFS= read -r line; do
    [[ $line =~ ^(WAYLAND_DISPLAY|DISPLAY|SWAYSOCK)= ]] && session_env+=("$line")
  done <"$run_dir/session.env"
  return 0
}

# The passes a game run with --report-passes has counted, from its log $1.
passes_counted() { awk '$1 == "passes" { n = $2 } END { print n + 0 }' "$1"; }
# The game's pace stood still over its last whole second, or went on.
pace_stands() { awk '$1 == "passes" { same = ($2 == last); last = $2 } END { exit !same }' "$1"; }
pace_goes_on() { awk '$1 == "passes" { on = ($2 != last); last = $2 } END { exit !on }' "$1"; }
reports() { awk '$1 == "passes" { n++ } END { print n + 0 }' "$1"; }
more_reports() { (($(reports "$1") > $2)); }
# Waits for the next report of the passes counted in log $1.
next_report() {
  local before
  before=$(reports "$1")
  wait_until more_reports "$1" "$before"
}

# Lines of a program's standard error that are not the one known note of a machine without
# sound: the toolkit's warnings (qt.qpa.wayland and the like) among them.
unexpected_lines() { grep -v -e 'no sound output found' "$1"; }
quiet() { ! unexpected_lines "$1" >/dev/null; }
