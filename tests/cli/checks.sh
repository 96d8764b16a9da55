# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the command-line tests: each check is a step, named and counted for the summary.
# They need $work, a folder of their own, and no display.

# Steps named and counted as the end-to-end tests count theirs.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb.sh"

# The command ends with the status wanted and one line on standard error, matching the
# pattern: a refusal is one clear line. Standard output goes to $OUTPUT when set.
expect_one_error_line() {  # expect_one_error_line NAME WANTED_STATUS PATTERN -- COMMAND...
  local name=$1 status=$2 pattern=$3
  shift 4
  "$@" >"${OUTPUT:-$work/out}" 2>"$work/err"
  local got=$?
  if [[ $got -ne $status ]] || [[ $(wc -l <"$work/err") -ne 1 ]] || ! grep -qE -- "$pattern" "$work/err"; then
    echo "FAIL $name: status $got (wanted $status), standard error:"
    head -5 "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
    passes=$((passes + 1))
  fi
}
