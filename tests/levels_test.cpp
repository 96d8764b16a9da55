// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "game/playfield.h"
#include "levels/level_file.h"

namespace korvelin {
namespace {

// The easy ball is 360 twips and turns once it comes within its own size of the left wall
// or the top; a brick must stand clear of that band, with room to spare, or it could sit
// where the ball never goes and the level could not be finished.
constexpr float kEdgeMargin = 480;
// The ball needs space below the lowest brick to turn and come back before the paddle.
constexpr float kLowestBrickBottom = 5400;

constexpr std::size_t kMaxBricks = std::numeric_limits<std::int16_t>::max() - 1;

struct LevelId {
  int series;
  int level;
};

std::string nameOf(const LevelId& id) {
  return levelFileName(id.series, id.level);
}

LevelRead readShipped(const LevelId& id) {
  return readLevelFile(std::filesystem::path(KORVELIN_ASSETS_DIR) / "Data" / nameOf(id),
                       kMaxBricks);
}

bool overlap(const BrickRecord& a, const BrickRecord& b) {
  return a.Left < b.Left + kBrickWidth && b.Left < a.Left + kBrickWidth &&
         a.Top < b.Top + kBrickHeight && b.Top < a.Top + kBrickHeight;
}

class ShippedLevelTest : public ::testing::TestWithParam<LevelId> {};

INSTANTIATE_TEST_SUITE_P(AllNine, ShippedLevelTest,
                         ::testing::Values(LevelId{1, 1}, LevelId{1, 2}, LevelId{1, 3},
                                           LevelId{2, 1}, LevelId{2, 2}, LevelId{2, 3},
                                           LevelId{3, 1}, LevelId{3, 2}, LevelId{3, 3}),
                         [](const auto& info) { return nameOf(info.param); });

// Catches a missing or malformed file: the game would load it quietly as an empty level.
TEST_P(ShippedLevelTest, ReadsWithoutFaultAndHasBricks) {
  const LevelRead read = readShipped(GetParam());
  EXPECT_EQ(read.fault, LevelFault::None)
      << describe(read.fault) << " at line " << read.line << ", column " << read.column;
  EXPECT_FALSE(read.bricks.empty());
}

// Catches an unknown colour code, which would silently turn a brick green.
TEST_P(ShippedLevelTest, EveryCodeIsAColour) {
  const LevelRead read = readShipped(GetParam());
  for (std::size_t i = 0; i < read.bricks.size(); ++i) {
    const double code = read.bricks[i].code;
    EXPECT_TRUE(code == 1 || code == 2 || code == 3 || code == 4)
        << "brick " << i + 1 << " has code " << code;
  }
}

// Catches a brick the ball cannot reach or that hangs too low to leave room above the paddle.
TEST_P(ShippedLevelTest, EveryBrickIsReachable) {
  const LevelRead read = readShipped(GetParam());
  for (std::size_t i = 0; i < read.bricks.size(); ++i) {
    const BrickRecord& b = read.bricks[i];
    SCOPED_TRACE("brick " + std::to_string(i + 1));
    EXPECT_GE(b.Left, kEdgeMargin);
    EXPECT_LE(b.Left + kBrickWidth, kScreenWidth - kEdgeMargin);
    EXPECT_GE(b.Top, kEdgeMargin);
    EXPECT_LE(b.Top + kBrickHeight, kLowestBrickBottom);
  }
}

// Catches bricks on top of each other: one hit would clear both, or one would hide the other.
TEST_P(ShippedLevelTest, NoBricksOverlap) {
  const LevelRead read = readShipped(GetParam());
  for (std::size_t i = 0; i < read.bricks.size(); ++i) {
    for (std::size_t j = i + 1; j < read.bricks.size(); ++j) {
      EXPECT_FALSE(overlap(read.bricks[i], read.bricks[j]))
          << "bricks " << i + 1 << " and " << j + 1 << " overlap";
    }
  }
}

class ShippedSeriesTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(AllThree, ShippedSeriesTest, ::testing::Values(1, 2, 3));

// Each series should show off every brick colour somewhere in its levels.
TEST_P(ShippedSeriesTest, UsesAllFourColours) {
  std::set<double> codes;
  for (int level = 1; level <= 3; ++level) {
    for (const BrickRecord& b : readShipped({GetParam(), level}).bricks) codes.insert(b.code);
  }
  EXPECT_EQ(codes, (std::set<double>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace korvelin
