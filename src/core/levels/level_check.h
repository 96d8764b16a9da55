// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <ostream>

namespace korvelin {

// Reads every level file of the three series in `dataFolder` as the game does and tells a
// level author, in English, each problem the level checker finds, as `file:line:column:
// error|warning: text`, with a line of bricks per file and a closing count. Returns 1 when
// any error was found (a warning alone does not count), else 0.
int checkLevels(const std::filesystem::path& dataFolder, std::ostream& out);

}  // namespace korvelin
