// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <ostream>

namespace korvelin {

// Reads every level file of the three series in `dataFolder` as the game does and reports,
// per file, its bricks or its first fault. Returns 1 when a file is faulty or missing, else 0.
int checkLevels(const std::filesystem::path& dataFolder, std::ostream& out);

}  // namespace korvelin
