// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowless_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "levels/level_check.h"
#include "replay/headless_replay.h"
#include "replay/replay_file.h"
#include "ui/program_folder.h"

namespace korvelin {

QString chosenProgramFolder(const Options& options) {
  if (!options.programFolder.isEmpty())
    return options.programFolder;
  return findProgramFolder(QCoreApplication::applicationDirPath());
}

std::optional<Replay> loadReplay(const QString& file) {
  ReplayParse parse = readReplayFile(file.toStdString());
  if (parse.replay)
    return std::move(parse.replay);
  const QString where = parse.line > 0 ? QString("%1:%2").arg(file).arg(parse.line) : file;
  std::fprintf(stderr, "korvelin: %s: %s\n", qPrintable(where), parse.error.c_str());
  return std::nullopt;
}

bool saveRecording(const Replay& replay, const QString& file) {
  std::ofstream out(file.toStdString(), std::ios::binary);
  out << formatReplay(replay);
  out.close();
  if (out)
    return true;
  std::fprintf(stderr, "korvelin: cannot write the recording to %s\n", qPrintable(file));
  return false;
}

int checkLevelsCommand(const Options& options) {
  const QString folder = options.levelsFolder.isEmpty()
                             ? QDir(chosenProgramFolder(options)).filePath("Data")
                             : options.levelsFolder;
  return checkLevels(folder.toStdString(), std::cout);
}

int headlessReplayCommand(const Replay& replay, const Options& options) {
  const ReplaySummary summary = runHeadless(replay, chosenProgramFolder(options).toStdString(),
                                            options.trace ? &std::cout : nullptr);
  std::cout << summaryJson(summary) << std::endl;
  return 0;
}

}  // namespace korvelin
