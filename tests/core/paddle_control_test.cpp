// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

// The tests set or press what steers the paddle and then call MovePaddle alone, or a whole pass
// where the ball matters too.
class PaddleControlTest : public GameTest {
 protected:
  void SetUp() override { startWith({farBrick()}); }
};

// A step is 200, or 450 when fast. The case names say where the paddle stands against the margin
// of 220 before the step.
struct MoveCase {
  const char* name;
  const char* dir;
  float leftBefore;
  bool fast;
  float leftAfter;
};

class MovePaddleTest : public PaddleControlTest, public ::testing::WithParamInterface<MoveCase> {};

// Medium paddle (2040) on a 12000 screen: a right step is allowed up to Left 9740.
INSTANTIATE_TEST_SUITE_P(Bounds, MovePaddleTest,
                         ::testing::Values(MoveCase{"LeftStep", "left", 4920, false, 4720},
                                           MoveCase{"LeftFast", "left", 4920, true, 4470},
                                           MoveCase{"LeftAtMargin", "left", 220, false, 20},
                                           MoveCase{"LeftAtMarginFast", "left", 220, true, -230},
                                           MoveCase{"LeftPastMargin", "left", 219, false, 219},
                                           MoveCase{"LeftPastMarginFast", "left", 219, true, 219},
                                           MoveCase{"RightStep", "right", 4920, false, 5120},
                                           MoveCase{"RightAtMargin", "right", 9740, false, 9940},
                                           MoveCase{"RightAtMarginFast", "right", 9740, true,
                                                    10190},
                                           MoveCase{"RightPastMargin", "right", 9741, true, 9741},
                                           MoveCase{"NoDirection", "", 4920, true, 4920},
                                           MoveCase{"UnknownDirection", "up", 4920, false, 4920}),
                         [](const auto& info) { return std::string(info.param.name); });

// The margin is checked against the position before the step, not after it. From 220 a fast step
// is still allowed and ends at -230, off the screen, while from 219 even a slow one is refused. On
// the right, 9740 + 2040 = 11780 is the same 220 from the edge.
TEST_P(MovePaddleTest, StepsOnlyWhileInsideTheMargin) {
  const MoveCase& c = GetParam();
  paddle().Left = c.leftBefore;
  frm.state.PaddleDir = c.dir;
  frm.state.FastMove = c.fast ? 1 : 0;
  frm.MovePaddle();
  EXPECT_EQ(paddle().Left, c.leftAfter);
}

// Forty calls are more than enough to reach the stop. Slow steps from 4920 come to 320, then 120,
// which is under 220 and ends it; fast steps come to 420, then -30.
TEST_F(PaddleControlTest, HeldArrowStopsAtTheLastAllowedStep) {
  frm.keyDown(kKeyLeft);
  for (int i = 0; i < 40; ++i) frm.MovePaddle();
  EXPECT_EQ(paddle().Left, 120);
  frm.keyDown(kKeySpace);
  paddle().Left = 4920;
  for (int i = 0; i < 40; ++i) frm.MovePaddle();
  // The left arrow was never released, so pressing the space bar changes the speed and leaves the
  // direction alone.
  EXPECT_EQ(paddle().Left, -30);
}

TEST_F(PaddleControlTest, ReleasingEitherArrowStopsThePaddle) {
  frm.keyDown(kKeyLeft);
  frm.keyDown(kKeyRight);
  EXPECT_EQ(frm.state.PaddleDir, "right") << "the last arrow pressed wins";
  // There is one direction, not a state for each key, so releasing the left arrow also stops a
  // paddle that is moving right.
  frm.keyUp(kKeyLeft);
  EXPECT_EQ(frm.state.PaddleDir, "");
  frm.MovePaddle();
  EXPECT_EQ(paddle().Left, 4920);
}

// FastMove only changes the size of a step; with no direction set there is no step to enlarge.
TEST_F(PaddleControlTest, SpaceBarAloneMovesNothing) {
  frm.keyDown(kKeySpace);
  EXPECT_EQ(frm.state.FastMove, 1);
  frm.MovePaddle();
  EXPECT_EQ(paddle().Left, 4920);
  frm.keyUp(kKeySpace);
  EXPECT_EQ(frm.state.FastMove, 0);
}

TEST_F(PaddleControlTest, PauseShowsItsMessageAndOnlyVResumes) {
  pass();  // the held ball now sits on the paddle, its top at 6600
  frm.keyDown(kKeyP);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Korvelin");
  EXPECT_EQ(platform.messages[0].text, "Klik op de letter V om verder te spelen");
  EXPECT_EQ(platform.messages[0].buttons, Buttons::Ok);
  EXPECT_TRUE(frm.state.Pauzeren) << "still paused after the box closed";

  // P does not switch the pause off: a second press shows the message again and the game stays
  // paused.
  frm.keyDown(kKeyP);
  EXPECT_EQ(platform.messages.size(), 2u);
  // Keys are still taken in during a pause, but their effect waits: the arrow sets a direction and
  // the up key frees the ball, and neither moves until V is pressed.
  frm.keyDown(kKeyLeft);
  frm.keyDown(kKeyUp);
  pass();
  EXPECT_EQ(paddle().Left, 4920) << "nothing moves while paused";
  // Without this release the direction would outlast the pause, and the pass after V would move
  // the paddle to 4720.
  frm.keyUp(kKeyLeft);
  frm.keyDown(kKeyV);
  EXPECT_FALSE(frm.state.Pauzeren);
  pass();
  EXPECT_EQ(paddle().Left, 4920) << "the arrow was let go during the pause";
  EXPECT_EQ(ball().Top, 6500) << "the ball launched during the pause is on its way";
}

TEST_F(PaddleControlTest, OtherKeysDoNothing) {
  // The copy is taken before any key, so the checks compare with the state the game really started
  // in and not with fixed values.
  const GameState before = frm.state;
  for (std::int16_t code : {0, 13, 27, 40, 65, 112, -1}) {
    frm.keyDown(code);
    frm.keyUp(code);
  }
  EXPECT_EQ(frm.state.PaddleDir, before.PaddleDir);
  EXPECT_EQ(frm.state.BallHeld, before.BallHeld);
  EXPECT_EQ(frm.state.Pauzeren, before.Pauzeren);
  EXPECT_EQ(frm.state.FastMove, before.FastMove);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace korvelin::testing
