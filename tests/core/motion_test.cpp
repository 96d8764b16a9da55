// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

using Sounds = std::vector<std::string>;

class MotionTest : public GameTest {
 protected:
  // The brick keeps the level from counting as cleared, which would put the ball back on the
  // paddle in the middle of a motion test.
  void SetUp() override { startWith({farBrick()}); }
};

// The position and step before one tick, then the same four values after it. The wall sounds are
// counted because a corner hit plays one for each wall.
struct WallCase {
  const char* name;
  float left, top;
  double stepX, stepY;
  float leftAfter, topAfter;
  double stepXAfter, stepYAfter;
  int wallSounds;
};

class WallTest : public MotionTest, public ::testing::WithParamInterface<WallCase> {};

// Medium ball (240), screen 12000: the right limit is the edge, left and top one ball in.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallTest,
    ::testing::Values(
        WallCase{"RightEdgeExactlyNoBounce", 11760, 3000, 100, -100, 11860, 2900, 100, -100, 0},
        WallCase{"RightPastBounces", 11770, 3000, 100, -100, 11659, 2900, -100, -100, 1},
        WallCase{"LeftExactlyNoBounce", 240, 3000, -100, -100, 140, 2900, -100, -100, 0},
        WallCase{"LeftPastBounces", 200, 3000, -100, -100, 341, 2900, 100, -100, 1},
        WallCase{"TopExactlyNoBounce", 3000, 240, 100, -100, 3100, 140, 100, -100, 0},
        WallCase{"TopPastBounces", 3000, 239, 100, -100, 3100, 341, 100, 100, 1},
        WallCase{"CornerBouncesTwice", 11770, 200, 100, -100, 11659, 341, -100, 100, 2},
        // A wall negates the step whatever its sign.
        WallCase{"LeftPastMovingRight", 200, 3000, 100, -100, 141, 2900, -100, -100, 1},
        WallCase{"StraightUpStaysStraight", 3000, 200, 0, -100, 3000, 341, 0, 100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A ball past a limit is first put one unit inside it, then its step is negated, then it moves. On
// the right, 11770 is past 12000 - 240 = 11760, so it goes to 11759 and ends at 11659. On the
// left, 200 is short of 240, so it goes to 241 and ends at 341.
TEST_P(WallTest, BouncesAndMovesInTheSameTick) {
  const WallCase& c = GetParam();
  placeBall(c.left, c.top, c.stepX, c.stepY);
  frm.GameTick();
  EXPECT_EQ(ball().Left, c.leftAfter);
  EXPECT_EQ(ball().Top, c.topAfter);
  EXPECT_EQ(frm.state.StepX, c.stepXAfter);
  EXPECT_EQ(frm.state.StepY, c.stepYAfter);
  // The round brackets matter: they build a list of that many equal names, empty for 0.
  EXPECT_EQ(platform.soundFiles(), Sounds(c.wallSounds, "geraakt2.wav"));
  EXPECT_TRUE(ball().Visible);
}

// The width changes after the game has started, so it must be read during the tick: the limit
// becomes 9000 - 240 = 8760, and the ball goes from 8759 to 8659.
TEST_F(MotionTest, RightWallFollowsTheScreenWidth) {
  platform.width = 9000;
  placeBall(8770, 3000, 100, -100);
  frm.GameTick();
  EXPECT_EQ(ball().Left, 8659);
}

// At 200, 200 a running tick would bounce off two walls and play two sounds, so any work done
// before the pause is checked would show here.
TEST_F(MotionTest, PausedTickTouchesNothing) {
  placeBall(200, 200, -100, -100);
  ball().Visible = false;
  frm.state.Pauzeren = true;
  frm.GameTick();
  EXPECT_EQ(ball().Left, 200);
  EXPECT_EQ(ball().Top, 200);
  EXPECT_EQ(frm.state.StepX, -100);
  EXPECT_FALSE(ball().Visible);
  EXPECT_TRUE(platform.sounds.empty());
}

// A pass runs the ball's tick before the paddle's step, so a held ball trails a moving paddle by
// one step of 200.
TEST_F(MotionTest, HeldBallSitsCentredOnThePaddleAndFollowsItOnePassLater) {
  ASSERT_TRUE(frm.state.BallHeld);
  frm.keyDown(kKeyRight);
  pass();
  // Placed from where the paddle stood before this pass's paddle step.
  EXPECT_EQ(ball().Left, 4920 + 1020 - 120);
  EXPECT_EQ(ball().Top, 6840 - 240);
  EXPECT_EQ(paddle().Left, 5120);
  pass();
  // The ball now uses the 5120 that the paddle reached in the pass before.
  EXPECT_EQ(ball().Left, 5120 + 1020 - 120);
  EXPECT_EQ(frm.state.StepX, 100);
  EXPECT_EQ(frm.state.StepY, -100);
}

// The first pass sets the held ball at 5820, 6600. After the launch, the very next tick already
// moves it by a full step.
TEST_F(MotionTest, LaunchedBallRisesAtOnce) {
  pass();
  frm.keyDown(kKeyUp);
  pass();
  EXPECT_EQ(ball().Top, 6600 - 100);
  EXPECT_EQ(ball().Left, 5820 + 100);
}

// The offset is the ball's centre minus the paddle's centre. The expected steps follow offset /
// 1020 * 100, rounded down, plus 10: 510 gives 50 + 10 = 60, and -1 gives -0.098, rounded down to
// -1, so 9. Rounding towards zero would give 10 there.
struct DeflectionCase {
  float offset;
  double stepX;
};

class DeflectionTest : public MotionTest, public ::testing::WithParamInterface<DeflectionCase> {};

// Medium paddle 2040 at Left 4920: centre 5940. Medium ball 240: centre is Left + 120.
INSTANTIATE_TEST_SUITE_P(Paddle, DeflectionTest,
                         ::testing::Values(DeflectionCase{0, 10}, DeflectionCase{1, 10},
                                           DeflectionCase{-1, 9}, DeflectionCase{-102, 0},
                                           DeflectionCase{-103, -1}, DeflectionCase{510, 60},
                                           DeflectionCase{-510, -40}, DeflectionCase{1019, 109},
                                           DeflectionCase{-1019, -90}));

// Both incoming directions must give the same result, since the paddle replaces StepX and does not
// add to it. At Top 6700 the ball's bottom is 100 below the paddle's top.
TEST_P(DeflectionTest, StepXFollowsWhereTheBallMeetsThePaddle) {
  const DeflectionCase& c = GetParam();
  for (double stepXBefore : {-100.0, 100.0}) {
    platform.sounds.clear();
    placeBall(5940 + c.offset - 120, 6700, stepXBefore, 100);
    frm.GameTick();
    EXPECT_EQ(frm.state.StepX, c.stepX) << "coming with StepX " << stepXBefore;
    EXPECT_EQ(frm.state.StepY, -100);
    EXPECT_EQ(platform.soundFiles(), Sounds{"paletje.wav"});
  }
}

// A bounce needs three things: the ball moving down, its bottom strictly below the paddle's top,
// and its centre strictly between the paddle's edges. Each case fails just one of them; a centre
// exactly on 4920 or 6960 is already a miss.
struct MissCase {
  const char* name;
  float left, top;
  double stepY;
};

class PaddleMissTest : public MotionTest, public ::testing::WithParamInterface<MissCase> {};

INSTANTIATE_TEST_SUITE_P(Paddle, PaddleMissTest,
                         ::testing::Values(MissCase{"RestingExactlyOnTop", 5000, 6600, 100},
                                           MissCase{"CentreOverLeftEdge", 4920 - 120, 6700, 100},
                                           MissCase{"CentreOverRightEdge", 6960 - 120, 6700, 100},
                                           MissCase{"CornerOverlapsOnly", 4920 - 121, 6700, 100},
                                           MissCase{"MovingUp", 5800, 6700, -100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PaddleMissTest, IsNotBounced) {
  const MissCase& c = GetParam();
  placeBall(c.left, c.top, 30, c.stepY);
  frm.GameTick();
  EXPECT_EQ(frm.state.StepX, 30);
  EXPECT_EQ(frm.state.StepY, c.stepY);
  EXPECT_TRUE(platform.sounds.empty());
}

// The wall must be handled first, because the paddle measures from the corrected position: 959 /
// 1020 * 100 is 94.02, so StepX is 94 + 10 = 104. Measured from 11770 the offset would be 970 and
// the step 105.
TEST_F(MotionTest, WallSoundComesBeforeThePaddlesAndItsStepIsReplaced) {
  paddle().Left = 9900;
  placeBall(11770, 6700, 100, 100);
  frm.GameTick();
  EXPECT_EQ(platform.soundFiles(), (Sounds{"geraakt2.wav", "paletje.wav"}));
  // Put back to 11759, the ball's centre is 11879 - 10920 = 959 right of the paddle's.
  EXPECT_EQ(frm.state.StepX, 104);
  EXPECT_EQ(frm.state.StepY, -100);
}

// The paddle catches a ball however far its bottom has sunk below the paddle's top, here 7240
// against 6840, as long as the centre is over it.
TEST_F(MotionTest, PaddleSlidingUnderALowBallCatchesIt) {
  placeBall(2000, 7000, 0, 100);
  frm.GameTick();
  EXPECT_EQ(frm.state.StepY, 100) << "not over the paddle yet";
  // The first tick moved the ball to 7100, where its bottom at 7340 would be past the line at 7320
  // and the ball could count as lost.
  ball().Top = 7000;
  paddle().Left = 1500;
  frm.GameTick();
  EXPECT_EQ(frm.state.StepY, -100);
}

}  // namespace
}  // namespace korvelin::testing
