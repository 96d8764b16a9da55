// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <charconv>
#include <string>
#include <string_view>

#include "cli/translation.h"

namespace korvelin {

namespace {

// Looked up when shown, so that the language is the one the program started in.
constexpr const char* kGameHelp =
    N_("Usage: korvelin [OPTION]...\n"
       "Korvelin: clear the bricks away with a ball.\n"
       "\n"
       "  --program-folder DIR      take Data, Geluid and Beeld from DIR\n"
       "  --record FILE             write every input to FILE as it comes (to FILE.part\n"
       "                            until the game ends)\n"
       "  --replay FILE             play the game recorded in FILE again\n"
       "  --headless                with --replay: no window, a summary at the end\n"
       "  --trace                   with --headless: the game's state after every pass\n"
       "  --play-level FILE         begin a game at once, without the intro, with the\n"
       "                            level in FILE as every level (test play)\n"
       "  --check-levels [DIR]      check the level files in DIR, a program folder or its\n"
       "                            Data (default: the program folder's Data), and print\n"
       "                            what each holds\n"
       "  --counts-per-second N     counts delivered to the game's pacer per second\n"
       "                            (default 10000000: 100 passes a second after Start)\n"
       "  --report-passes           print the passes run every second\n"
       "  -h, --help                show this help and end\n"
       "  --version                 show the version and end\n"
       "\n"
       "Without these options the game opens its windows: it needs a graphical desktop.\n"
       "See korvelin(6) for the level file format and the folders the game reads.\n");

// The values getopt_long returns for the game's own long options.
enum OptionId : int {
  // Counting on from kVersionOption (256) gives 257 to 265, beyond any single letter, so that no
  // id can be mistaken for -h or for an unknown letter that readCommandLine() looks up by its
  // code.
  kCountsPerSecond = kVersionOption + 1,
  kReportPasses,
  kProgramFolder,
  kRecord,
  kReplay,
  kHeadless,
  kTrace,
  kCheckLevels,
  kPlayLevel,
};

// --check-levels is declared without an argument because its DIR may be left out: a DIR arrives as
// an operand, before or after the option, and parseOptions() picks it up. Declared with a required
// one, the option would swallow the next word or fail at the end of the line.
constexpr option kGameOptions[] = {
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {"counts-per-second", required_argument, nullptr, kCountsPerSecond},
    {"report-passes", no_argument, nullptr, kReportPasses},
    {"program-folder", required_argument, nullptr, kProgramFolder},
    {"record", required_argument, nullptr, kRecord},
    {"replay", required_argument, nullptr, kReplay},
    {"headless", no_argument, nullptr, kHeadless},
    {"trace", no_argument, nullptr, kTrace},
    {"check-levels", no_argument, nullptr, kCheckLevels},
    {"play-level", required_argument, nullptr, kPlayLevel},
    {nullptr, 0, nullptr, 0},
};

ParsedOptions refusedGame(std::string_view reason) {
  return refused<Options>(Program::Game, reason);
}

// The combinations that would leave one of the options without effect.
std::optional<std::string> conflict(const Options& options, bool countsGiven) {
  // Both modes run without the game's window, so the last three rules refuse what only has an
  // effect in one.
  const bool windowless = options.checkLevels || options.headless;
  struct Rule {
    bool broken;
    const char* reason;
  };
  // The first broken rule gives the reason, so the order decides what the user reads. With
  // --headless --trace and no --replay, the first rule answers; --trace alone gets the second.
  // --headless with --play-level is caught by an earlier rule whether or not --replay is there,
  // which leaves the rule about --play-level and the window to --check-levels.
  const Rule rules[] = {
      {options.headless && options.replayFile.empty(), N_("--headless goes with --replay")},
      {options.trace && !options.headless, N_("--trace goes with --headless")},
      {!options.recordFile.empty() && !options.replayFile.empty(),
       N_("--record and --replay cannot go together")},
      {options.checkLevels && !options.replayFile.empty(),
       N_("--check-levels and --replay cannot go together")},
      {options.checkLevels && !options.recordFile.empty(),
       N_("--check-levels and --record cannot go together")},
      // A recording names the level file it was played on, if any; another would not be it.
      {!options.playLevel.empty() && !options.replayFile.empty(),
       N_("--play-level and --replay cannot go together")},
      {windowless && !options.playLevel.empty(), N_("--play-level needs the game's window")},
      {windowless && options.reportPasses, N_("--report-passes needs the game's window")},
      {windowless && countsGiven, N_("--counts-per-second needs the game's window")},
  };
  for (const Rule& rule : rules) {
    // The table holds the untranslated texts; only the one returned is looked up.
    if (rule.broken)
      return _(rule.reason);
  }
  return std::nullopt;
}

// Sets the option `id` takes in `options`; the reason when its value cannot be taken.
std::optional<std::string> take(Options& options, int id, const std::string& value) {
  switch (id) {
    case kCountsPerSecond: {
      std::uint64_t counts = 0;
      // from_chars stops at the first character that is no digit, so the end is checked too: "12x"
      // reads 12 but ends before the x and is refused. An empty word, a sign, and a number beyond
      // 64 bits such as 18446744073709551616 are refused as well, and so is 0.
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), counts);
      if (error != std::errc{} || end != value.data() + value.size() || counts == 0)
        return formatText(_("--counts-per-second takes a whole number above 0, not %1"),
                          {quotedWord(value)});
      options.countsPerSecond = counts;
      return std::nullopt;
    }
    case kReportPasses:
      options.reportPasses = true;
      return std::nullopt;
    case kHeadless:
      options.headless = true;
      return std::nullopt;
    case kTrace:
      options.trace = true;
      return std::nullopt;
    case kCheckLevels:
      options.checkLevels = true;
      return std::nullopt;
    default:
      break;
  }
  // The options that take a file or folder differ only in the member they fill, so one loop serves
  // them through a pointer to member. An id that is in neither the switch nor this table, as those
  // of --help and --version, passes without effect; parseOptions() sees to these through
  // endsAtOnce.
  const struct {
    int id;
    std::filesystem::path Options::*target;
    const char* name;
  } named[] = {
      {kProgramFolder, &Options::programFolder, "--program-folder"},
      {kRecord, &Options::recordFile, "--record"},
      {kReplay, &Options::replayFile, "--replay"},
      {kPlayLevel, &Options::playLevel, "--play-level"},
  };
  for (const auto& entry : named) {
    if (entry.id != id)
      continue;
    // conflict() takes an empty path to mean that the option was not given, so "--replay=" must
    // not get through as one.
    if (value.empty())
      return formatText(_("%1 needs a name, not an empty word"), {entry.name});
    options.*entry.target = value;
  }
  return std::nullopt;
}

}  // namespace

// Goes from the single word to the whole line: each option's value is checked first, then the
// number of operands, then --help and --version, and last the combinations. An earlier step's
// refusal therefore wins: a bad --counts-per-second is reported even with --help beside it.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
  std::string reason;
  const std::optional<CommandLineWords> words = readCommandLine(arguments, kGameOptions, reason);
  if (!words)
    return refusedGame(reason);

  Options options;
  bool countsGiven = false;
  for (const auto& [id, value] : words->options) {
    if (const auto problem = take(options, id, value))
      return refusedGame(*problem);
    // Kept apart from the value, which cannot tell: with --headless --replay FILE,
    // --counts-per-second 10000000 is refused although it only repeats the default.
    countsGiven = countsGiven || id == kCountsPerSecond;
  }
  // Needs all options taken, since only --check-levels allows an operand, and just one. Of
  // several, the last is named in the refusal.
  if (words->operands.size() > (options.checkLevels ? 1 : 0))
    return refusedGame(unexpectedArgument(words->operands.back()));
  if (words->endsAtOnce)
    return answerAtOnce<Options>(Program::Game, *words, _(kGameHelp));
  // Only --check-levels can have let an operand through to here, so it is the folder of levels.
  if (words->operands.size() == 1) {
    if (words->operands.front().empty())
      return refusedGame(_("--check-levels needs a folder name, not an empty word"));
    options.levelsFolder = words->operands.front();
  }
  // Judged after the loop, so that the order of the options on the command line makes no
  // difference.
  if (const auto reason = conflict(options, countsGiven))
    return refusedGame(*reason);
  return {options, {}, 0};
}

}  // namespace korvelin
