// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/options.h"
#include "cli/standard_output.h"
#include "cli/tried_level.h"
#include "replay/input_event.h"

namespace korvelin {

// Reads the level of --play-level; one that cannot be read is reported on standard error.
std::optional<TriedLevel> loadTriedLevel(const std::filesystem::path& file);
// Reads the replay named on the command line and, when it names the level its game was played
// on, that level into `level`; a faulty replay, and a level that cannot be read or is no longer
// the same, are reported on standard error in one line.
std::optional<Replay> loadReplay(const std::filesystem::path& file,
                                 std::optional<TriedLevel>& level);

// Pushes out what `output` holds; `status`, or a failure named on standard error when the
// output could not be written (a full disk or a closed descriptor shows only then).
int afterOutput(StandardOutput& output, int status, Program program);

// What runs without a window; each returns the program's exit status, which is not 0 when
// standard output could not take all of the output.
int printCommand(std::string_view text, Program program);
int checkLevelsCommand(const Options& options, const std::filesystem::path& programFolder);
int headlessReplayCommand(Replay replay, const Options& options,
                          const std::filesystem::path& programFolder,
                          const std::optional<TriedLevel>& level);

}  // namespace korvelin
