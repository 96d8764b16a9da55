// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "cli/options.h"
#include "replay/input_event.h"
#include "replay/recording_file.h"

namespace korvelin {

// Opens the desktop and plays: the player's game, or `replay` in the window, recorded to
// `recordingFile` when there is one. Returns the program's exit status.
int runGame(char* programName, const Options& options, const std::filesystem::path& programFolder,
            std::optional<Replay> replay, std::unique_ptr<RecordingFile> recordingFile);

}  // namespace korvelin
