// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

#include "cli/options.h"
#include "cli/tried_level.h"
#include "replay/input_event.h"

namespace korvelin {

// Opens the desktop and plays: the player's game, or `replay` in the window, recorded to the
// options' record file when there is one (checked already; created once the desktop is open).
// With `level`, read already, a game begins at once on it, or the replay plays on it.
// Returns the program's exit status: 128 + the signal's number for a game ended by a signal,
// and 1 whenever the recording could not be finished.
int runGame(char* programName, const Options& options, const std::filesystem::path& programFolder,
            std::optional<Replay> replay, const std::optional<TriedLevel>& level);

}  // namespace korvelin
