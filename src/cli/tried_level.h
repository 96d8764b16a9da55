// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/frm_morvane.h"
#include "replay/played_level.h"

namespace korvelin {

// The one level of a try-out (--play-level), read once, before anything runs: the game plays
// these bricks at every level, a recording of it names the file and the digest of the very
// bytes they were read from, and a replay of that recording plays the file only while it still
// has that digest.
struct TriedLevel {
  PlayedLevel played;
  LevelBricks bricks;
};

// Reads the level of --play-level; the recording names it by its absolute name with links
// followed, the file that was played. Empty, with one line saying why, when it cannot be read.
std::optional<TriedLevel> readTriedLevel(const std::filesystem::path& file, std::string& error);

// Reads the level a recording names; empty, with one line saying why, when it cannot be read
// or its content is no longer the one the game was played on.
std::optional<TriedLevel> readRecordedLevel(const PlayedLevel& recorded, std::string& error);

}  // namespace korvelin
