// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowless_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>

#include "levels/level_check.h"
#include "replay/headless_replay.h"
#include "replay/replay_file.h"
#include "ui/program_folder.h"

namespace korvelin {

// Turns the program's options into the two jobs done without a window: checking a levels folder
// and replaying a recording. A programFolder in the options wins over the search that starts at
// the executable's directory. That search needs the QCoreApplication to exist already. Results go
// to standard output, and complaints about the replay file go to standard error.
QString chosenProgramFolder(const Options& options) {
  if (!options.programFolder.isEmpty())
    return options.programFolder;
  return findProgramFolder(QCoreApplication::applicationDirPath());
}

std::optional<Replay> loadReplay(const QString& file) {
  ReplayParse parse = readReplayFile(file.toStdString());
  // A recording that was cut short still yields a replay, so this only warns.
  if (parse.replay && parse.cutShort) {
    std::fprintf(stderr,
                 "korvelin: %s: the recording was cut short; it is replayed up to its last "
                 "event\n",
                 qPrintable(file));
  }
  if (parse.replay)
    return std::move(parse.replay);
  const QString where = parse.line > 0 ? QString("%1:%2").arg(file).arg(parse.line) : file;
  std::fprintf(stderr, "korvelin: %s: %s\n", qPrintable(where), parse.error.c_str());
  return std::nullopt;
}

int checkLevelsCommand(const Options& options) {
  const QString folder = options.levelsFolder.isEmpty()
                             ? QDir(chosenProgramFolder(options)).filePath("Data")
                             : options.levelsFolder;
  return checkLevels(folder.toStdString(), std::cout);
}

int headlessReplayCommand(Replay replay, const Options& options) {
  const ReplaySummary summary =
      runHeadless(std::move(replay), chosenProgramFolder(options).toStdString(),
                  options.trace ? &std::cout : nullptr);
  // Any trace went to this same stream, so the summary comes after it.
  std::cout << summaryJson(summary) << std::endl;
  return 0;
}

}  // namespace korvelin
