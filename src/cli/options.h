// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace korvelin {

// What the command line can change; every field has the value the game runs with by default.
// Paths keep the bytes they were given, so names that are not UTF-8 still reach their files.
struct Options {
  // The rate at which the pacer receives counts: 100 passes a second after Start.
  std::uint64_t countsPerSecond = 10'000'000;
  // Prints the passes run once a second, for the measuring script.
  bool reportPasses = false;
  // The folder holding Data, Geluid and Beeld; empty: beside the program or its share folder.
  std::filesystem::path programFolder;
  std::filesystem::path recordFile;  // writes the game's inputs here as they come
  std::filesystem::path replayFile;  // plays these inputs instead of the player's
  bool headless = false;  // with a replay: no window, as fast as possible, a summary at the end
  bool trace = false;     // with a headless replay: a line of the game's state after every pass
  bool checkLevels = false;
  std::filesystem::path levelsFolder;  // for checkLevels; empty: the program folder's Data
  // A level author's try-out: no intro, a game begins at once, and every level is this file.
  std::filesystem::path playLevel;
};

using ParsedOptions = Parsed<Options>;

// Reads the whole command line (the program's name first) without touching any window system.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

}  // namespace korvelin
