// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/windowless_commands.h"

#include "cli/standard_output.h"
#include "levels/level_check.h"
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

std::optional<Replay> loadReplay(const std::filesystem::path& file) {
  ReplayParse parse = readReplayFile(file);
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
  const std::filesystem::path folder =
      options.levelsFolder.empty() ? programFolder / "Data" : options.levelsFolder;
  StandardOutput output;
  const int status = checkLevels(folder, output.stream());
  return afterOutput(output, status);
}

int headlessReplayCommand(Replay replay, const Options& options,
                          const std::filesystem::path& programFolder) {
  StandardOutput output;
  const ReplaySummary summary = runHeadless(std::move(replay), programFolder.string(),
                                            options.trace ? &output.stream() : nullptr);
  output.stream() << summaryJson(summary) << '\n';
  return afterOutput(output, 0);
}

}  // namespace korvelin
