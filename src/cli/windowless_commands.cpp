// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/windowless_commands.h"

#include "cli/standard_output.h"
#include "cli/system_file_clock.h"
#include "levels/level_check.h"
#include "levels/level_file.h"
#include "replay/headless_replay.h"
#include "replay/replay_file.h"
#include "text/error_line.h"
#include "text/file_problem.h"

namespace korvelin {

namespace {

// A full disk or a closed descriptor shows only when the output is pushed out.
int afterOutput(StandardOutput& output, int status) {
  const int error = output.flush();
  if (error == 0)
    return status;
  printErrorLine("cannot write to standard output: " + systemReason(error));
  return status == 0 ? 1 : status;
}

}  // namespace

std::optional<TriedLevel> loadTriedLevel(const std::filesystem::path& file) {
  std::string error;
  std::optional<TriedLevel> level = readTriedLevel(file, error);
  if (!level)
    printErrorLine(error);
  return level;
}

std::optional<Replay> loadReplay(const std::filesystem::path& file,
                                 std::optional<TriedLevel>& level) {
  ReplayParse parse = readReplayFile(file);
  // Nothing runs, not even a note on a recording cut short, on a level that is not the one
  // the game was played on.
  if (parse.replay && parse.replay->level) {
    std::string error;
    level = readRecordedLevel(*parse.replay->level, error);
    if (!level) {
      printErrorLine(file.string() + ": " + error);
      return std::nullopt;
    }
  }
  if (parse.replay && parse.droppedBytes > 0) {
    printErrorLine(file.string() + ": the recording was cut short in line " +
                   std::to_string(parse.droppedLine) + ", which is left out (" +
                   std::to_string(parse.droppedBytes) +
                   " bytes); it is replayed up to its last whole event");
  } else if (parse.replay && parse.cutShort) {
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
  StandardOutput output;
  output.stream() << text;
  return afterOutput(output, 0);
}

int checkLevelsCommand(const Options& options, const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = options.levelsFolder.empty()
                                           ? programFolder / kLevelFolderName
                                           : levelFolderIn(options.levelsFolder);
  StandardOutput output;
  const int status = checkLevels(folder, output.stream());
  return afterOutput(output, status);
}

int headlessReplayCommand(Replay replay, const Options& options,
                          const std::filesystem::path& programFolder,
                          const std::optional<TriedLevel>& level) {
  StandardOutput output;
  const SystemFileClock fileClock;
  const ReplaySummary summary = runHeadless(std::move(replay), programFolder.string(),
                                            options.trace ? &output.stream() : nullptr,
                                            level ? level->bricks : nullptr, &fileClock);
  output.stream() << summaryJson(summary) << '\n';
  return afterOutput(output, 0);
}

}  // namespace korvelin
