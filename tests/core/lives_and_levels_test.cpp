// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

using Sounds = std::vector<std::string>;

// Each test starts with one brick standing, so a tick with a loose ball does not take the level
// for cleared and load the next one.
class LivesTest : public GameTest {
 protected:
  void SetUp() override { startWith({farBrick()}); }

  // Drops the ball well past the floor, away from the paddle.
  void loseBall() {
    // At Left 1000 the ball is well clear of the paddle at 4920, and its bottom, 7200 + 240 =
    // 7440, is past the line at 7320. It has to be placed anew for every loss, because a loss puts
    // the ball back on the paddle, held.
    placeBall(1000, 7200, 0, 100);
    frm.GameTick();
  }
};

// The line is at 7320. From Top 7080 the bottom is exactly on it and the ball just moves on; from
// 7081 it is one unit past and a chance is gone.
TEST_F(LivesTest, BallWhoseBottomIsOnTheLineIsNotLost) {
  placeBall(1000, 7080, 0, 100);
  frm.GameTick();
  EXPECT_EQ(frm.state.Lives, 4);
  EXPECT_EQ(ball().Top, 7180) << "moved on";
  placeBall(1000, 7081, 0, 100);
  frm.GameTick();
  EXPECT_EQ(frm.state.Lives, 3);
}

// The pictures show the chances in reserve, one fewer than the caption: 3 left shows life1 and
// life2, 2 left shows life1, and with 1 left no picture remains, the same as with 0.
struct ChancesCase {
  int losses;
  const char* caption;
  bool life1, life2, life3;
};

class ChancesTest : public LivesTest, public ::testing::WithParamInterface<ChancesCase> {};

INSTANTIATE_TEST_SUITE_P(Display, ChancesTest,
                         ::testing::Values(ChancesCase{1, "3", true, true, false},
                                           ChancesCase{2, "2", true, false, false},
                                           ChancesCase{3, "1", false, false, false},
                                           ChancesCase{4, "0", false, false, false}));

TEST_P(ChancesTest, DisplayFollowsTheChancesLeft) {
  const ChancesCase& c = GetParam();
  for (int i = 0; i < c.losses; ++i) loseBall();
  EXPECT_EQ(frm.window.lblKansen.Caption, c.caption);
  EXPECT_EQ(frm.window.life1.Visible, c.life1);
  EXPECT_EQ(frm.window.life2.Visible, c.life2);
  EXPECT_EQ(frm.window.life3.Visible, c.life3);
}

TEST_F(LivesTest, LostBallGoesBackToThePaddle) {
  paddle().Left = 8000;
  placeBall(1000, 7200, 30, 100);
  frm.GameTick();
  EXPECT_EQ(platform.soundFiles(), Sounds{"verloren.wav"});
  EXPECT_EQ(paddle().Left, 4920);
  // The loss only parks the ball 120 in from the paddle's left end, at the paddle's own Top.
  // Centring it and lifting it by its height, 6840 - 240 = 6600, is left to the next tick.
  EXPECT_EQ(ball().Left, 4920 + 120);
  EXPECT_EQ(ball().Top, 6840);
  EXPECT_TRUE(ball().Visible);
  EXPECT_TRUE(frm.state.BallHeld);
  EXPECT_EQ(frm.state.StepX, -50);
  EXPECT_EQ(frm.state.StepY, 100) << "keeps its sign";
  frm.GameTick();
  EXPECT_EQ(ball().Left, 4920 + 1020 - 120) << "centred by the next tick";
  EXPECT_EQ(ball().Top, 6600);
}

TEST_F(LivesTest, LastChanceEndsTheGameAndItStaysAtRest) {
  for (int i = 0; i < 3; ++i) loseBall();
  platform.sounds.clear();
  loseBall();
  EXPECT_EQ(platform.soundFiles(), (Sounds{"verloren.wav", "tada.wav"}));
  EXPECT_EQ(frm.state.Lives, 0);
  EXPECT_FALSE(ball().Visible);
  EXPECT_FALSE(frm.state.BallHeld);

  const float restingTop = ball().Top;
  // The sound list is not cleared before these passes, so a loss counted a second time would make
  // it longer.
  for (int i = 0; i < 100; ++i) pass();
  EXPECT_EQ(platform.soundFiles(), (Sounds{"verloren.wav", "tada.wav"})) << "no repeats";
  EXPECT_EQ(frm.state.Lives, 0);
  EXPECT_EQ(frm.window.lblKansen.Caption, "0");
  EXPECT_EQ(ball().Top, restingTop);

  frm.Restart();
  EXPECT_EQ(frm.state.Lives, 4);
  frm.keyDown(kKeyUp);
  pass();
  // The launch comes before any tick has placed the held ball, so it rises from 6480, where
  // Restart leaves it, and not from 6600.
  EXPECT_EQ(ball().Top, 6480 - 100) << "a new game plays again";
}

// Neither the tick that loses the ball nor a tick with the ball held moves on to the next level,
// so the empty level waits until the ball is loose again.
TEST_F(LivesTest, LossInTheTickOfTheLastBrickClearsTheLevelOnlyAfterTheNextLaunch) {
  frm.window.Box[1].Visible = false;  // as if the last brick fell in this tick
  loseBall();
  EXPECT_EQ(frm.state.Level, 1);
  pass();
  EXPECT_EQ(frm.state.Level, 1) << "the held ball is only placed";
  frm.keyDown(kKeyUp);
  pass();
  EXPECT_EQ(frm.state.Level, 2);
}

class LevelsTest : public GameTest {
 protected:
  // Knocks out every brick and runs the tick that notices it.
  void clearLevel() {
    // Slot 0 never holds a brick, which is why the loop starts at 1 and NextBox is one more than
    // the number of bricks.
    for (std::size_t i = 1; i < frm.window.Box.size(); ++i) frm.window.Box[i].Visible = false;
    // In mid-field and rising, the ball meets no wall, paddle or floor in this tick.
    placeBall(3000, 3000, 0, -100);
    frm.GameTick();
  }
};

TEST_F(LevelsTest, ClearedLevelsFollowOneTwoThreeAndBackToOne) {
  folder.writeLevel("morvLevel12", levelText({{1000, 1000, 1}, {1000, 2000, 1}}));
  folder.writeLevel("morvLevel13", levelText({{1000, 1000, 3}, {1000, 2000, 3}, {1000, 3000, 3}}));
  startWith({{1000, 1000, 2}});
  frm.state.Lives = 2;
  frm.state.Score = 30;
  // Each pair is the level expected and its NextBox. The three levels have 1, 2 and 3 bricks, so
  // leftovers would show: going from level 3 back to 1 must bring NextBox from 4 down to 2.
  for (auto [level, bricks] : {std::pair{2, 3}, {3, 4}, {1, 2}, {2, 3}}) {
    clearLevel();
    EXPECT_EQ(frm.state.Level, level);
    EXPECT_EQ(frm.state.NextBox, bricks);
    EXPECT_EQ(frm.window.Box.size(), static_cast<std::size_t>(bricks)) << "old bricks removed";
    EXPECT_TRUE(frm.state.BallHeld);
    EXPECT_EQ(frm.state.StepX, -50);
    EXPECT_EQ(frm.state.StepY, -100);
  }
  EXPECT_EQ(frm.state.Lives, 2) << "chances carry over";
  EXPECT_EQ(frm.state.Score, 30);
  EXPECT_TRUE(platform.sounds.empty()) << "no sound marks a cleared level";
}

TEST_F(LevelsTest, MissingLevelCountsAsClearedAsSoonAsTheBallIsLaunched) {
  frm.Start();
  EXPECT_EQ(frm.state.NextBox, 1);
  pass();
  EXPECT_EQ(frm.state.Level, 1);
  frm.keyDown(kKeyUp);
  pass();
  EXPECT_EQ(frm.state.Level, 2);
  frm.keyDown(kKeyUp);
  pass();
  // The second pass finds the ball held again, so the level stays at 3 and does not run on to 1.
  pass();
  EXPECT_EQ(frm.state.Level, 3);
}

}  // namespace
}  // namespace korvelin::testing
