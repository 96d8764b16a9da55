// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/windowless_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "levels/level_check.h"
#include "levels/level_file.h"
#include "replay/headless_replay.h"
#include "replay/replay_file.h"
#include "text/error_line.h"

namespace korvelin {

namespace {

// A full disk or a closed pipe shows only when the buffered output is pushed out.
int afterOutput(int status) {
  errno = 0;
  std::cout.flush();
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout;
  const int cause = errno;
  if (written)
    return status;
  printErrorLine(std::string("cannot write to standard output") +
                 (cause ? std::string(": ") + std::strerror(cause) : ""));
  return status == 0 ? 1 : status;
}

}  // namespace

std::optional<Replay> loadReplay(const std::filesystem::path& file) {
  ReplayParse parse = readReplayFile(file);
  if (parse.replay && parse.cutShort) {
    printErrorLine(file.string() +
                   ": the recording was cut short; it is replayed up to its last event");
  }
  if (parse.replay)
    return std::move(parse.replay);
  std::string where = file.string();
  if (parse.line > 0)
    where += ":" + std::to_string(parse.line);
  printErrorLine(where + ": " + parse.error);
  return std::nullopt;
}

int printCommand(std::string_view text) {
  std::cout << text;
  return afterOutput(0);
}

int checkLevelsCommand(const Options& options, const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = options.levelsFolder.empty()
                                           ? programFolder / kLevelFolderName
                                           : levelFolderIn(options.levelsFolder);
  return afterOutput(checkLevels(folder, std::cout));
}

int headlessReplayCommand(Replay replay, const Options& options,
                          const std::filesystem::path& programFolder) {
  const ReplaySummary summary =
      runHeadless(std::move(replay), programFolder.string(), options.trace ? &std::cout : nullptr);
  std::cout << summaryJson(summary) << '\n';
  return afterOutput(0);
}

}  // namespace korvelin
