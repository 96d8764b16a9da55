// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <getopt.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvelin {

// The two programs; each reads its command line in the one style below and names itself in
// its messages.
enum class Program { Game, Editor };
std::string_view programName(Program program);

// The ids of the options both programs have; every other long option takes an id above these.
inline constexpr int kHelpOption = 'h';
inline constexpr int kVersionOption = 256;

// What a command line gives, read with getopt_long: each option with its value in the order
// given, and the words that are no option.
struct CommandLineWords {
  std::vector<std::pair<int, std::string>> options;
  std::vector<std::string> operands;
  std::optional<int> endsAtOnce;  // kHelpOption or kVersionOption: answered, nothing else runs
};

// The outcome of parsing a command line: the options to run with, or else the text to print
// (help, version) with status 0, or the one-line reason it was refused with status 2.
template <typename Options>
struct Parsed {
  std::optional<Options> options;
  std::string message;
  int exitCode = 0;
};

// Reads `arguments` (the program's name first) against `longOptions`, which ends with a null
// entry and holds --help as kHelpOption (with -h) and --version as kVersionOption. An unknown
// option, a missing value and an option given twice are refused with the reason.
std::optional<CommandLineWords> readCommandLine(const std::vector<std::string>& arguments,
                                                const option* longOptions, std::string& reason);

// A word of the command line as a refusal quotes it: quoted, cut short and with line ends and
// control characters escaped, so that it cannot break or flood the refusal's one line.
std::string quotedWord(std::string_view word);
std::string unexpectedArgument(std::string_view word);

// A refusal's one line, which points to the program's help; the version's line.
std::string refusalLine(Program program, std::string_view reason);
std::string versionLine(Program program);

template <typename Options>
Parsed<Options> refused(Program program, std::string_view reason) {
  return {std::nullopt, refusalLine(program, reason), 2};
}

// Why --help or --version cannot be answered: something else was given with it.
std::optional<std::string> answerAtOnceRefusal(const CommandLineWords& words);

// The answer to --help or --version: the text, or a refusal when anything else was given.
template <typename Options>
Parsed<Options> answerAtOnce(Program program, const CommandLineWords& words,
                             std::string_view help) {
  if (const auto reason = answerAtOnceRefusal(words))
    return refused<Options>(program, *reason);
  return {std::nullopt, *words.endsAtOnce == kHelpOption ? std::string(help) : versionLine(program),
          0};
}

}  // namespace korvelin
