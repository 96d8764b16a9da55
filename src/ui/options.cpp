// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options.h"

#include <QCommandLineParser>

namespace korvelin {

// Turns the command line into either filled options or a message with an exit code, and leaves the
// printing and exiting to the caller. The options are first declared and registered, then the
// arguments are parsed, and only then are values read and combinations checked. Help is answered
// before those checks, so it works beside a combination that would be refused. The first failed
// check decides the message; exit code 2 marks a usage error, 0 help or success.
ParsedOptions parseOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Korvelin: blokjes verwijderen met een balletje.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption countsPerSecond("counts-per-second",
                                           "Counts delivered to the game's pacer per second.", "N");
  const QCommandLineOption reportPasses("report-passes", "Print the passes run every second.");
  const QCommandLineOption programFolder("program-folder", "Take Data, Geluid and Beeld from DIR.",
                                         "DIR");
  const QCommandLineOption record("record", "Write every input to FILE when the game ends.",
                                  "FILE");
  const QCommandLineOption replay("replay", "Play the game recorded in FILE again.", "FILE");
  const QCommandLineOption headless("headless",
                                    "With --replay: run without a window and print a summary.");
  const QCommandLineOption trace("trace",
                                 "With --headless: print the game's state after every pass.");
  const QCommandLineOption checkLevels(
      "check-levels", "Check the level files in DIR (default: the program folder's Data).");
  const QCommandLineOption playLevel(
      "play-level", "Begin a game at once, without the intro, with FILE as every level.", "FILE");
  // An option missing from this list would be unknown to the parser and refused; help is already
  // registered by addHelpOption().
  for (const QCommandLineOption& option : {countsPerSecond, reportPasses, programFolder, record,
                                           replay, headless, trace, checkLevels, playLevel}) {
    parser.addOption(option);
  }
  parser.addPositionalArgument("DIR", "With --check-levels: the folder to check.", "[DIR]");

  // Unlike process(), parse() returns on a bad argument instead of ending the program itself.
  if (!parser.parse(arguments))
    return {std::nullopt, parser.errorText(), 2};
  if (parser.isSet(help))
    return {std::nullopt, parser.helpText(), 0};

  Options options;
  if (parser.isSet(countsPerSecond)) {
    bool ok = false;
    // Text, fractions such as 2.5 and numbers too large clear `ok`; 0 converts well, so it is
    // refused by its own test.
    const qulonglong value = parser.value(countsPerSecond).toULongLong(&ok);
    if (!ok || value == 0) {
      return {std::nullopt, "--counts-per-second takes a whole number above 0.", 2};
    }
    options.countsPerSecond = value;
  }
  options.reportPasses = parser.isSet(reportPasses);
  // An option that was not given yields an empty string, which is how the checks below and main()
  // recognise its absence.
  options.programFolder = parser.value(programFolder);
  options.recordFile = parser.value(record);
  options.replayFile = parser.value(replay);
  options.headless = parser.isSet(headless);
  options.trace = parser.isSet(trace);
  options.checkLevels = parser.isSet(checkLevels);
  options.playLevel = parser.value(playLevel);

  const QStringList positional = parser.positionalArguments();
  // One folder is allowed with --check-levels and none otherwise: two folders give 2 > 1, and the
  // message names the last.
  if (positional.size() > (options.checkLevels ? 1 : 0)) {
    return {std::nullopt, "Unexpected argument: " + positional.back(), 2};
  }
  if (!positional.isEmpty())
    options.levelsFolder = positional.front();
  // main() dereferences the replay for a headless run without testing it, and relies on this
  // check.
  if (options.headless && options.replayFile.isEmpty()) {
    return {std::nullopt, "--headless goes with --replay.", 2};
  }
  if (options.trace && !options.headless)
    return {std::nullopt, "--trace goes with --headless.", 2};
  if (!options.recordFile.isEmpty() && !options.replayFile.isEmpty()) {
    return {std::nullopt, "--record and --replay cannot go together.", 2};
  }
  return {options, {}, 0};
}

}  // namespace korvelin
