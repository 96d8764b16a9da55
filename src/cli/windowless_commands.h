// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "replay/input_event.h"
#include "cli/options.h"

namespace korvelin {

// Reads the replay named on the command line; a faulty one is reported on standard error.
std::optional<Replay> loadReplay(const std::filesystem::path& file);

// What runs without a window; each returns the program's exit status, which is not 0 when
// standard output could not take all of the output.
int printCommand(std::string_view text);
int checkLevelsCommand(const Options& options, const std::filesystem::path& programFolder);
int headlessReplayCommand(Replay replay, const Options& options,
                          const std::filesystem::path& programFolder);

}  // namespace korvelin
