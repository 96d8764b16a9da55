// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <set>

#include "cli/translation.h"
#include "cli/version.h"
#include "text/escape.h"

namespace korvelin {

namespace {

// A refusal shows this much of a word, so that a huge one cannot flood the terminal.
constexpr std::size_t kMaxQuotedLength = 60;

std::string_view optionName(const option* longOptions, int id) {
  for (const option* entry = longOptions; entry->name != nullptr; ++entry) {
    if (entry->val == id)
      return entry->name;
  }
  return {};
}

}  // namespace

std::string_view programName(Program program) {
  return program == Program::Game ? "korvelin" : "korvelin-editor";
}

std::string quotedWord(std::string_view word) {
  return "'" + visibleText(word, kMaxQuotedLength, "'\\") + "'";
}

std::string unexpectedArgument(std::string_view word) {
  return formatText(_("unexpected argument %1"), {quotedWord(word)});
}

std::string refusalLine(Program program, std::string_view reason) {
  return formatText(_("%1 (see %2 --help)"), {reason, programName(program)});
}

std::string versionLine(Program program) {
  return std::string(programName(program)) + " " + std::string(kProgramVersion) + "\n";
}

std::optional<CommandLineWords> readCommandLine(const std::vector<std::string>& arguments,
                                                const option* longOptions, std::string& reason) {
  // getopt_long reorders the array it is given, so it gets its own copy of the words.
  std::vector<std::string> words = arguments;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  CommandLineWords read;
  std::set<int> given;
  optind = 0;  // glibc: start afresh, also after an earlier parse
  opterr = 0;  // the messages below are the program's own
  for (;;) {
    const int id = getopt_long(argc, argv.data(), ":h", longOptions, nullptr);
    if (id == -1)
      break;
    if (id == ':') {
      reason =
          formatText(_("%1 needs a value"), {visibleText(argv[optind - 1], kMaxQuotedLength, {})});
      return std::nullopt;
    }
    if (id == '?') {
      // getopt_long names a long option it refused (unknown, or given a value it does not
      // take) by 0 or by its id, and the word is passed; a letter it does not know may stand
      // within a cluster ("-hx"), so it is named alone.
      const bool longOption = optopt == 0 || !optionName(longOptions, optopt).empty();
      const std::string word =
          longOption ? argv[optind - 1] : std::string{'-', static_cast<char>(optopt)};
      reason = formatText(_("unknown option %1"), {quotedWord(word)});
      return std::nullopt;
    }
    // A second one would silently undo the first.
    if (!given.insert(id).second) {
      reason =
          formatText(_("%1 is given twice"), {"--" + std::string(optionName(longOptions, id))});
      return std::nullopt;
    }
    if (id == kHelpOption || id == kVersionOption)
      read.endsAtOnce = id;
    read.options.emplace_back(id, optarg != nullptr ? optarg : "");
  }
  // The words that are no option, as getopt_long has moved them behind the options.
  read.operands.assign(argv.begin() + optind, argv.end() - 1);
  return read;
}

std::optional<std::string> answerAtOnceRefusal(const CommandLineWords& words) {
  if (!words.operands.empty())
    return unexpectedArgument(words.operands.back());
  if (words.options.size() > 1) {
    return formatText(_("%1 goes alone"),
                      {*words.endsAtOnce == kHelpOption ? "--help" : "--version"});
  }
  return std::nullopt;
}

}  // namespace korvelin
