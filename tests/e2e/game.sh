# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that play the game: its windows, and what it says itself
# with --report-passes (the passes run, every second) in the file $report.

main_title='^ZELMO FRAVIK - KORVELIN'
farewell_title='^ZELMO FRAVIK$'
main_window() { window_id "$main_title"; }
# The game's own boxes (pause, help, errors) are titled "Korvelin", as are its intro and menu.
pause_box_shown() { box_shown '^Korvelin$'; }

# The passes reported so far: their count, the last value, and value N of them.
reports() { grep -c '^passes ' "$report"; }
reported() { grep '^passes ' "$report" | sed -n "${1:-\$}p" | cut -d' ' -f2; }
reports_beyond() { (($(reports) > $1)); }
passes_beyond() {
  local last
  last=$(reported)
  [[ -n $last ]] && ((last > $1))
}

# The pace after now, as the game reports it: the third report from now is two seconds or more
# away, so the last two show whether passes were still run after any box, pause or leaving the
# game reacts with (within a second) could have stopped them.
pace_after_now() {  # prints the last two reports' passes
  local seen
  seen=$(reports)
  wait_until reports_beyond $((seen + 2)) || return 1
  echo "$(reported $((seen + 2))) $(reported $((seen + 3)))"
}
plays_on() {
  local before after
  read -r before after < <(pace_after_now) && ((after > before))
}
pace_stands_still() {
  local before after
  read -r before after < <(pace_after_now) && ((after == before))
}
