// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <getopt.h>

#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include "cli/version.h"
#include "text/escape.h"

namespace korvelin {

namespace {

constexpr std::string_view kHelp =
    "Usage: korvelin [OPTION]...\n"
    "Korvelin: blokjes verwijderen met een balletje.\n"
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
    "See korvelin(6) for the level file format and the folders the game reads.\n";

// The values getopt_long returns for the long options that have no short form.
enum OptionId : int {
  kVersion = 256,
  kCountsPerSecond,
  kReportPasses,
  kProgramFolder,
  kRecord,
  kReplay,
  kHeadless,
  kTrace,
  kCheckLevels,
  kPlayLevel,
};

constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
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

std::string_view optionName(int id) {
  for (const option& entry : kLongOptions) {
    if (entry.name != nullptr && entry.val == id)
      return entry.name;
  }
  return {};
}

// A refusal shows this much of a word, so that a huge one cannot flood the terminal.
constexpr std::size_t kMaxQuotedLength = 60;

// A word of the command line as a refusal quotes it: a line end or a control character in it
// must not break the refusal's one line.
std::string quotedWord(std::string_view word) {
  return "'" + visibleText(word, kMaxQuotedLength, "'\\") + "'";
}

ParsedOptions refused(const std::string& reason) {
  return {std::nullopt, reason + " (see korvelin --help)", 2};
}

// The combinations that would leave one of the options without effect.
std::optional<std::string> conflict(const Options& options, bool countsGiven) {
  const bool windowless = options.checkLevels || options.headless;
  struct Rule {
    bool broken;
    const char* reason;
  };
  const Rule rules[] = {
      {options.headless && options.replayFile.empty(), "--headless goes with --replay"},
      {options.trace && !options.headless, "--trace goes with --headless"},
      {!options.recordFile.empty() && !options.replayFile.empty(),
       "--record and --replay cannot go together"},
      {options.checkLevels && !options.replayFile.empty(),
       "--check-levels and --replay cannot go together"},
      {options.checkLevels && !options.recordFile.empty(),
       "--check-levels and --record cannot go together"},
      // A recording names the level file it was played on, if any; another would not be it.
      {!options.playLevel.empty() && !options.replayFile.empty(),
       "--play-level and --replay cannot go together"},
      {windowless && !options.playLevel.empty(), "--play-level needs the game's window"},
      {windowless && options.reportPasses, "--report-passes needs the game's window"},
      {windowless && countsGiven, "--counts-per-second needs the game's window"},
  };
  for (const Rule& rule : rules) {
    if (rule.broken)
      return rule.reason;
  }
  return std::nullopt;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
  // getopt_long reorders the array it is given, so it gets its own copy of the words.
  std::vector<std::string> words = arguments;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  Options options;
  bool countsGiven = false;
  std::optional<int> endsAtOnce;  // --help or --version: the answer, once all is read
  std::set<int> given;
  optind = 0;  // glibc: start afresh, also after an earlier parse
  opterr = 0;  // the messages below are the program's own
  for (;;) {
    const int id = getopt_long(argc, argv.data(), ":h", kLongOptions, nullptr);
    if (id == -1)
      break;
    if (id == ':')
      return refused(visibleText(argv[optind - 1], kMaxQuotedLength, {}) + " needs a value");
    if (id == '?')
      return refused("unknown option " + quotedWord(argv[optind - 1]));
    // A second one would silently undo the first.
    if (!given.insert(id).second)
      return refused("--" + std::string(optionName(id)) + " is given twice");
    const std::string value = optarg != nullptr ? optarg : "";
    switch (id) {
      case 'h':
      case kVersion:
        endsAtOnce = id;
        break;
      case kCountsPerSecond: {
        std::uint64_t counts = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), counts);
        if (error != std::errc{} || end != value.data() + value.size() || counts == 0)
          return refused("--counts-per-second takes a whole number above 0, not " +
                         quotedWord(value));
        options.countsPerSecond = counts;
        countsGiven = true;
        break;
      }
      case kReportPasses:
        options.reportPasses = true;
        break;
      case kHeadless:
        options.headless = true;
        break;
      case kTrace:
        options.trace = true;
        break;
      case kCheckLevels:
        options.checkLevels = true;
        break;
      default: {
        if (value.empty())
          return refused("--" + std::string(optionName(id)) + " needs a name, not an empty word");
        std::filesystem::path& target = id == kProgramFolder ? options.programFolder
                                        : id == kRecord      ? options.recordFile
                                        : id == kReplay      ? options.replayFile
                                                             : options.playLevel;
        target = value;
        break;
      }
    }
  }

  const int positional = argc - optind;
  if (positional > (options.checkLevels ? 1 : 0))
    return refused("unexpected argument " + quotedWord(argv[argc - 1]));
  if (endsAtOnce) {
    if (given.size() > 1)
      return refused("--" + std::string(optionName(*endsAtOnce)) + " goes alone");
    if (*endsAtOnce == 'h')
      return {std::nullopt, std::string(kHelp), 0};
    return {std::nullopt, "korvelin " + std::string(kProgramVersion) + "\n", 0};
  }
  if (positional == 1) {
    if (argv[optind][0] == '\0')
      return refused("--check-levels needs a folder name, not an empty word");
    options.levelsFolder = argv[optind];
  }
  if (const auto reason = conflict(options, countsGiven))
    return refused(*reason);
  return {options, {}, 0};
}

}  // namespace korvelin
