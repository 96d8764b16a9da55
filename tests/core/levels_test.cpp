// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/playfield.h"
#include "levels/level_file.h"
#include "levels/level_limits.h"
#include "levels/level_problems.h"
#include "levels/level_writer.h"

namespace korvelin {
namespace {

// The ball needs space below the lowest brick to turn and come back before the paddle.
constexpr float kLowestBrickBottom = 5400;

struct LevelId {
  int series;
  int level;
};

std::string nameOf(const LevelId& id) {
  return levelFileName(id.series, id.level);
}

std::filesystem::path pathOf(const LevelId& id) {
  return std::filesystem::path(KORVELIN_ASSETS_DIR) / "Data" / nameOf(id);
}

LevelRead readShipped(const LevelId& id) {
  return readLevelFile(pathOf(id), kMaxLevelBricks);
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

// Catches a brick out of the ball's reach, overlapping bricks, an unknown colour code (which
// would silently turn a brick green) or a line that is not one brick: what the game's own
// level checker tells a level author.
TEST_P(ShippedLevelTest, PassesTheLevelChecker) {
  for (const LevelProblem& problem : checkLevelRead(readShipped(GetParam()))) {
    ADD_FAILURE() << "problem of kind " << static_cast<int>(problem.kind) << " at line "
                  << problem.line << ", column " << problem.column;
  }
}

// Catches a brick that hangs too low to leave the ball room above the paddle.
TEST_P(ShippedLevelTest, LeavesRoomAboveThePaddle) {
  const LevelRead read = readShipped(GetParam());
  for (std::size_t i = 0; i < read.bricks.size(); ++i) {
    EXPECT_LE(read.bricks[i].Top + kBrickHeight, kLowestBrickBottom) << "brick " << i + 1;
  }
}

// Catches the level writer drifting from the files a level author writes by hand: the
// shipped levels come out of it byte for byte.
TEST_P(ShippedLevelTest, WritingTheBricksGivesTheFileBack) {
  std::ifstream in(pathOf(GetParam()), std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(formatLevel(readShipped(GetParam()).bricks), file);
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
