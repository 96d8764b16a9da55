#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs answer in the language the environment chooses, as every gettext program does:
# LANGUAGE before LC_ALL, LC_MESSAGES and LANG, except that the C locale (LC_ALL=C) is English
# whatever LANGUAGE says. Catches a catalogue not found beside the built programs, a locale
# not taken from the environment, and a help or refusal that escapes translation. Without a
# display, as both answer before any window.
# Usage: languages_test.sh KORVELIN KORVELIN_EDITOR
set -uo pipefail
korvelin=$1
editor=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/checks.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

if ! locale -a | grep -qix 'nl_NL.utf-*8'; then
  echo "FAIL: the locale nl_NL.UTF-8 is not generated (tools/setup makes it)"
  exit 1
fi

# environment -> the language both programs must answer in
settings=(
  "LANG=C:en"
  "LANG=nl_NL.UTF-8:nl"
  "LANGUAGE=nl LANG=nl_NL.UTF-8:nl"
  "LC_ALL=C LANG=nl_NL.UTF-8:en"
  "LC_ALL=C LANGUAGE=nl LANG=nl_NL.UTF-8:en"
  "LANGUAGE=en LANG=nl_NL.UTF-8:en"
  "LC_MESSAGES=nl_NL.UTF-8 LANG=C.UTF-8:nl"
  "LC_ALL=nl_NL.UTF-8 LANG=C:nl"
)
declare -A refusal=(
  [korvelin:en]="^korvelin: unknown option '--bogus' \(see korvelin --help\)$"
  [korvelin:nl]="^korvelin: onbekende optie '--bogus' \(zie korvelin --help\)$"
  [korvelin-editor:en]="^korvelin-editor: unknown option '--bogus' \(see korvelin-editor --help\)$"
  [korvelin-editor:nl]="^korvelin-editor: onbekende optie '--bogus' \(zie korvelin-editor --help\)$"
)
declare -A help=(
  [korvelin:en]="^Usage: korvelin \[OPTION\]"
  [korvelin:nl]="^Gebruik: korvelin \[OPTIE\]"
  [korvelin-editor:en]="^Usage: korvelin-editor \[FOLDER\]"
  [korvelin-editor:nl]="^Gebruik: korvelin-editor \[MAP\]"
)
answers_help() {  # answers_help PATTERN COMMAND...: status 0, the help's first line, no error
  local pattern=$1
  shift
  "$@" >"$work/help" 2>"$work/help-err" && [[ ! -s $work/help-err ]] &&
    head -1 "$work/help" | grep -qE -- "$pattern"
}
for program in "$korvelin" "$editor"; do
  name=$(basename "$program")
  for setting in "${settings[@]}"; do
    variables=${setting%:*}
    language=${setting##*:}
    run=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $variables "$program")
    expect_one_error_line "$name $variables: --bogus in $language" 2 \
      "${refusal[$name:$language]}" -- "${run[@]}" --bogus
    step "$name $variables: --help in $language" answers_help "${help[$name:$language]}" \
      "${run[@]}" --help
  done
done

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
