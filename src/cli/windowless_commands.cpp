// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/windowless_commands.h"

#include "cli/standard_output.h"
#include "cli/system_file_clock.h"
#include "cli/translation.h"
#include "levels/level_check.h"
#include "levels/level_file.h"
#include "replay/headless_replay.h"
#include "replay/replay_file.h"
#include "text/error_line.h"
#include "text/file_problem.h"

namespace korvelin {

namespace {}  // namespace

// Runs the commands that need no window and loads the level or replay they work on, turning each
// outcome into an exit status or a line on standard error. A command writes its result to a
// StandardOutput and hands that to afterOutput, whose flush comes last so that a failed write can
// still change the status. loadReplay goes before headlessReplayCommand, which takes both the
// replay and the level filled in on the way.
int afterOutput(StandardOutput& output, int status, Program program) {
  const int error = output.flush();
  if (error == 0)
    return status;
  printErrorLine(formatText(_("cannot write to standard output: %1"), {systemReason(error)}),
                 programName(program));
  // A failure found earlier keeps its own status: 0 becomes 1 when the write fails, but 2 stays 2.
  return status == 0 ? 1 : status;
}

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
    // `level` is assigned only here, so a replay that names no level leaves the caller's value as
    // it was.
    level = readRecordedLevel(*parse.replay->level, error);
    if (!level) {
      printErrorLine(formatText(_("%1: %2"), {file.string(), error}));
      return std::nullopt;
    }
  }
  // Dropped bytes are tested first because their message says more, naming the line and the size.
  // Either note is only a warning, and the replay is still returned.
  if (parse.replay && parse.droppedBytes > 0) {
    printErrorLine(formatText(
        ngettext("%1: the recording was cut short in line %2, which is "
                 "left out (%3 byte); it is replayed up to its last whole "
                 "event",
                 "%1: the recording was cut short in line %2, which is "
                 "left out (%3 bytes); it is replayed up to its last whole "
                 "event",
                 parse.droppedBytes),
        {file.string(), std::to_string(parse.droppedLine), std::to_string(parse.droppedBytes)}));
  } else if (parse.replay && parse.cutShort) {
    printErrorLine(
        formatText(_("%1: the recording was cut short; it is replayed up to its last event"),
                   {file.string()}));
  }
  // The move is written out because `parse.replay` is a member, which a plain return would copy.
  if (parse.replay)
    return std::move(parse.replay);
  std::string where = file.string();
  if (parse.line > 0)
    where += ":" + std::to_string(parse.line);
  printErrorLine(formatText(_("%1: %2"), {where, parse.error}));
  return std::nullopt;
}

int printCommand(std::string_view text, Program program) {
  StandardOutput output;
  output.stream() << text;
  return afterOutput(output, 0, program);
}

int checkLevelsCommand(const Options& options, const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = options.levelsFolder.empty()
                                           ? programFolder / kLevelFolderName
                                           : levelFolderIn(options.levelsFolder);
  StandardOutput output;
  const int status = checkLevels(folder, output.stream());
  return afterOutput(output, status, Program::Game);
}

int headlessReplayCommand(Replay replay, const Options& options,
                          const std::filesystem::path& programFolder,
                          const std::optional<TriedLevel>& level) {
  StandardOutput output;
  const SystemFileClock fileClock;
  // A trace goes to the same stream as the summary, which is written after the run and so comes
  // last.
  const ReplaySummary summary = runHeadless(std::move(replay), programFolder.string(),
                                            options.trace ? &output.stream() : nullptr,
                                            level ? level->bricks : nullptr, &fileClock);
  output.stream() << summaryJson(summary) << '\n';
  return afterOutput(output, 0, Program::Game);
}

}  // namespace korvelin
