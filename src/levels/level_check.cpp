// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_check.h"

#include <cstdint>
#include <limits>
#include <string>

#include "levels/level_file.h"

namespace korvelin {

namespace {

// The most bricks one level can hold: NextBox counts them in 16 bits from 1.
constexpr std::size_t kMaxBricks = std::numeric_limits<std::int16_t>::max() - 1;
// With kLevelsPerSeries this makes 3 * 3 = 9 files to check.
constexpr int kSeries = 3;
constexpr int kLevelsPerSeries = 3;

std::string bricks(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " brick" : " bricks");
}

}  // namespace

// A faulty file does not end the run: the loops go on to the remaining files, and status, once 1,
// is not set back by a file that reads well.
int checkLevels(const std::filesystem::path& dataFolder, std::ostream& out) {
  int status = 0;
  for (int series = 1; series <= kSeries; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      const std::string name = levelFileName(series, level);
      const LevelRead read = readLevelFile(dataFolder / name, kMaxBricks);
      out << name << ": ";
      if (read.fault == LevelFault::None) {
        out << bricks(read.bricks.size()) << '\n';
        continue;
      }
      status = 1;
      if (read.line > 0) {
        out << "line " << read.line << ", column " << read.column << ": " << describe(read.fault)
            << " (" << bricks(read.bricks.size()) << " before it)\n";
      } else {
        out << describe(read.fault) << '\n';
      }
    }
  }
  return status;
}

}  // namespace korvelin
