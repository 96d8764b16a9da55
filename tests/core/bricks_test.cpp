// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

using Sounds = std::vector<std::string>;

class BricksTest : public GameTest {
 protected:
  Sprite& brick(int i) { return frm.window.Box[i]; }
};

struct HitCase {
  const char* name;
  float ballLeft, ballTop;
  double stepX, stepY;
  bool hit;
  double stepXAfter, stepYAfter;
};

class BrickTestsTest : public BricksTest, public ::testing::WithParamInterface<HitCase> {};

// One brick at Left 3000, Top 2000 (450 x 225); medium ball 240.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BrickTestsTest,
    ::testing::Values(
        // Test 1 looks one step ahead from the left with the ball's upper half.
        HitCase{"FromTheLeft", 2700, 2000, 100, -100, true, -100, -100},
        HitCase{"ExactContactFromTheLeftIsNoHit", 2660, 2000, 100, -100, false, 100, -100},
        HitCase{"OnlyLowerHalfBesideIsNoHit", 2700, 1800, 100, 0, false, 100, 0},
        // Test 2 from the right.
        HitCase{"FromTheRight", 3460, 2000, -100, -100, true, 100, -100},
        // Test 3: 80 twips above, over the brick, falling.
        HitCase{"FromAbove", 3100, 2000 - 240 - 80, 0, 100, true, 0, -100},
        HitCase{"ExactContactFromAboveIsNoHit", 3100, 2000 - 240 - 100, 0, 100, false, 0, 100},
        // Test 4 from below.
        HitCase{"FromBelow", 3100, 2225 + 50, 0, -100, true, 0, 100},
        // No test looks at the sign of a step: an overlapping ball is caught by the first
        // test that holds, here the side test.
        HitCase{"OverlappingBallMovingAway", 3100, 2100, 0, -100, true, 0, -100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BrickTestsTest, HitsTurnBackOneStep) {
  const HitCase& c = GetParam();
  startWith({{2000, 3000, 3}, farBrick()});
  placeBall(c.ballLeft, c.ballTop, c.stepX, c.stepY);
  frm.GameTick();
  EXPECT_EQ(brick(1).Visible, !c.hit);
  EXPECT_EQ(frm.state.StepX, c.stepXAfter);
  EXPECT_EQ(frm.state.StepY, c.stepYAfter);
  EXPECT_EQ(platform.soundFiles(), Sounds(c.hit ? 1 : 0, "geraakt.wav"));
  EXPECT_EQ(frm.state.Score, c.hit ? 2 : 0);
}

TEST_F(BricksTest, OneTickHitsTwoBricks) {
  startWith({{1000, 1260, 2}, {725, 1000, 2}, farBrick()});
  placeBall(1000, 1000, 50, -100);
  frm.GameTick();
  EXPECT_FALSE(brick(1).Visible);
  EXPECT_FALSE(brick(2).Visible);
  EXPECT_EQ(frm.state.StepX, -50);
  EXPECT_EQ(frm.state.StepY, 100);
  EXPECT_EQ(platform.soundFiles(), (Sounds{"geraakt.wav", "geraakt.wav"}));
  EXPECT_EQ(frm.window.lblScore.Caption, "4");
}

TEST_F(BricksTest, LookAheadFollowsTheStepAnEarlierHitTurned) {
  // Brick 2 lies within reach of StepX 50, but brick 1's hit has turned StepX to -50.
  startWith({{1000, 1260, 2}, {1000, 1270, 2}, farBrick()});
  placeBall(1000, 1000, 50, -100);
  frm.GameTick();
  EXPECT_FALSE(brick(1).Visible);
  EXPECT_TRUE(brick(2).Visible);
  EXPECT_EQ(frm.state.StepX, -50);
}

TEST_F(BricksTest, HiddenBrickIsNeverHitAgain) {
  startWith({{2000, 3000, 1}, farBrick()});
  brick(1).Visible = false;
  placeBall(3100, 2100, 0, -100);
  frm.GameTick();
  EXPECT_EQ(frm.state.StepY, -100);
  EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(BricksTest, PointsFollowTheDifficultyAtTheTimeOfTheHit) {
  for (auto [difficulty, caption] : {std::pair{kEasy, "4"}, {kMedium, "8"}, {kHard, "12"}}) {
    frm.ChooseDifficulty(difficulty);
    startWith({{2000, 600, 1}, {2000, 1600, 1}, {2000, 2600, 1}, {2000, 3600, 1}, farBrick()});
    for (int i = 1; i <= 4; ++i) frm.hos(HitSide::up, static_cast<std::int16_t>(i));
    EXPECT_EQ(frm.window.lblScore.Caption, caption);
  }
}

TEST_F(BricksTest, LastBrickHitClearsTheLevelInTheSameTickWithoutMovingTheBall) {
  startWith({{2000, 3000, 2}});
  folder.writeLevel("morvLevel12", levelText({{1000, 1000, 4}}));
  placeBall(3100, 2100, 0, -100);
  frm.GameTick();
  EXPECT_EQ(frm.state.Level, 2);
  EXPECT_EQ(frm.state.NextBox, 2);
  EXPECT_TRUE(frm.state.BallHeld);
  EXPECT_EQ(ball().Top, 6840) << "put at the paddle, not moved";
  EXPECT_FALSE(ball().Visible);
  EXPECT_EQ(platform.soundFiles(), Sounds{"geraakt.wav"});
}

}  // namespace
}  // namespace korvelin::testing
