// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "levels/level_limits.h"
#include "support/core_support.h"

namespace korvelin::testing {
namespace {

constexpr std::size_t kNone = kNoBrick;

struct Expected {
  ProblemKind kind;
  std::size_t brick;
  std::size_t otherBrick;
  int line, column;
};

std::string show(const LevelProblem& p) {
  return "kind " + std::to_string(static_cast<int>(p.kind)) + " brick " +
         std::to_string(static_cast<long long>(p.brick)) + " other " +
         std::to_string(static_cast<long long>(p.otherBrick)) + " at " + std::to_string(p.line) +
         ":" + std::to_string(p.column);
}

Severity severityOf(ProblemKind kind) {
  return kind == ProblemKind::Overlap || kind == ProblemKind::UnusualColour ? Severity::Warning
                                                                            : Severity::Error;
}

void expectProblems(const std::vector<LevelProblem>& got, const std::vector<Expected>& wanted) {
  std::string all;
  for (const LevelProblem& p : got) all += show(p) + "\n";
  ASSERT_EQ(got.size(), wanted.size()) << all;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Expected& w = wanted[i];
    EXPECT_EQ(got[i],
              (LevelProblem{severityOf(w.kind), w.kind, w.brick, w.otherBrick, w.line, w.column}))
        << "problem " << i << ": " << show(got[i]);
  }
}

struct FileCase {
  const char* name;
  std::string text;
  std::vector<Expected> problems;
};

class CheckLevelReadTest : public ::testing::TestWithParam<FileCase> {};

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckLevelReadTest,
    ::testing::Values(
        FileCase{"Clean", "480,960,2\r\n480,1410,4\r\n705,960,1\r\n", {}},
        // The fourth value becomes the next brick's Top; its code then is 1410.
        FileCase{"FourValuesSlideIntoTheNextBrick",
                 "480,960,2,7\r\n480,1410,4\r\n",
                 {{ProblemKind::Misaligned, 1, kNone, 1, 11},
                  {ProblemKind::UnusualColour, 1, kNone, 1, 11},
                  {ProblemKind::StoppedEarly, kNone, kNone, 2, 10}}},
        FileCase{"TwoValuesPullTheNextLineIn",
                 "480,960\r\n2,480,1410\r\n4\r\n",
                 {{ProblemKind::Misaligned, 0, kNone, 1, 1}}},
        FileCase{
            "OneValueALine", "480\r\n960\r\n2\r\n", {{ProblemKind::Misaligned, 0, kNone, 1, 1}}},
        FileCase{"OnlyTheFirstMisalignedLineIsTold",
                 "480,960,2\r\n480,1410\r\n4,480\r\n1860,3\r\n",
                 {{ProblemKind::Misaligned, 1, kNone, 2, 1}}},
        FileCase{"FarAway",
                 "480,960,2\r\n1e30,1e30,1\r\n",
                 {{ProblemKind::Unreachable, 1, kNone, 2, 1}}},
        FileCase{"ColourCodes",
                 "480,960,99\r\n480,1410,-1\r\n 480,1860,2.5\r\n480,2310,0\r\n",
                 {{ProblemKind::UnusualColour, 0, kNone, 1, 1},
                  {ProblemKind::UnusualColour, 1, kNone, 2, 1},
                  {ProblemKind::UnusualColour, 2, kNone, 3, 2},
                  {ProblemKind::UnusualColour, 3, kNone, 4, 1}}},
        FileCase{"StoppedAtAFaultyValue",
                 "480,960,2\r\n480,x,1\r\n480,1860,3\r\n",
                 {{ProblemKind::StoppedEarly, kNone, kNone, 2, 5}}},
        FileCase{"Overlapping",
                 "480,960,2\r\n600,1200,3\r\n480,960,4\r\n",
                 {{ProblemKind::Overlap, 1, 0, 2, 1}, {ProblemKind::Overlap, 2, 0, 3, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Catches a problem missed, told twice, or put on the wrong brick, line or column.
TEST_P(CheckLevelReadTest, FindsEachProblemAtItsPlace) {
  std::istringstream in(GetParam().text);
  expectProblems(checkLevelRead(readLevel(in, 1000)), GetParam().problems);
}

struct BrickCase {
  const char* name;
  BrickRecord brick;
  bool reachable;
};

class ReachTest : public ::testing::TestWithParam<BrickCase> {};

// The smallest ball turns 180 twips from the left and top edges, the right wall is the
// screen's edge at 12000, and a ball is found lost only after the brick pass, so its bottom
// can lie 100 twips below the floor line at 7320. The brick tests look ahead by StepX (at most
// 109) and StepY (100): a brick must overlap 71 to 12109 across and 80 to 7520 down.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReachTest,
    ::testing::Values(BrickCase{"LeftOutside", {1000, -379, 1}, false},
                      BrickCase{"LeftPartlyInside", {1000, -378, 1}, true},
                      BrickCase{"RightOutside", {1000, 12109, 1}, false},
                      BrickCase{"RightPartlyInside", {1000, 12108, 1}, true},
                      BrickCase{"TopOutside", {-145, 3000, 1}, false},
                      BrickCase{"TopPartlyInside", {-144, 3000, 1}, true},
                      BrickCase{"BelowTheFloorOutside", {7520, 3000, 1}, false},
                      BrickCase{"BelowTheFloorPartlyInside", {7519, 3000, 1}, true},
                      BrickCase{"FarBeyondSinglePrecisionSums", {-3e38f, 3e38f, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Catches a brick the ball can never touch passing the check, or a hittable one refused.
TEST_P(ReachTest, ABrickMustOverlapTheBallsReach) {
  const BrickRecord brick = GetParam().brick;
  const std::vector<LevelProblem> problems = checkBricks({&brick, 1});
  const bool unreachable = std::any_of(problems.begin(), problems.end(), [](const LevelProblem& p) {
    return p.kind == ProblemKind::Unreachable;
  });
  EXPECT_EQ(unreachable, !GetParam().reachable);
}

struct EdgeHit {
  const char* name;
  BrickRecord brick;
  float ballLeft, ballTop;
  double stepX, stepY;
};

class ReachEdgeTest : public GameTest, public ::testing::WithParamInterface<EdgeHit> {};

// The hard ball (180) at the limits the walls and the floor leave it, with the largest steps.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReachEdgeTest,
    ::testing::Values(EdgeHit{"Left", {1000, -378, 1}, 180, 1000, -109, -100},
                      EdgeHit{"Right", {1000, 12108, 1}, 11820, 1000, 109, -100},
                      EdgeHit{"Top", {-144, 3000, 1}, 3100, 180, 0, -100},
                      EdgeHit{"BelowTheFloor", {7519, 3000, 1}, 3100, 7240, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Catches a region drawn too tight, which would call a level that can be cleared hopeless:
// a brick just inside each edge is hit by the game itself.
TEST_P(ReachEdgeTest, ABrickJustInsideIsHitInPlay) {
  const EdgeHit& c = GetParam();
  startWith({c.brick, farBrick()});
  frm.ChooseDifficulty(kHard);
  placeBall(c.ballLeft, c.ballTop, c.stepX, c.stepY);
  frm.GameTick();
  EXPECT_FALSE(frm.window.Box[1].Visible);
  EXPECT_EQ(frm.state.Score, 3);
}

// Catches the count's bound off by one: 32,766 bricks load whole, the next is dropped.
TEST(CheckBricks, ToldOnceAtTheFirstBrickTheGameDrops) {
  std::vector<BrickRecord> bricks(kMaxLevelBricks, BrickRecord{480, 960, 2});
  const auto tooMany = [](const std::vector<LevelProblem>& problems) {
    std::vector<std::size_t> at;
    for (const LevelProblem& p : problems) {
      if (p.kind == ProblemKind::TooManyBricks)
        at.push_back(p.brick);
    }
    return at;
  };
  EXPECT_TRUE(tooMany(checkBricks(bricks)).empty());
  bricks.push_back(bricks.back());
  bricks.push_back(bricks.back());
  EXPECT_EQ(tooMany(checkBricks(bricks)), std::vector<std::size_t>{kMaxLevelBricks});
}

// Catches the grid missing overlaps across cell edges, at negative places or far out, and a
// partner that does not overlap or comes later: compared with asking every pair.
TEST(CheckBricks, OverlapsAgreeWithAskingEveryPair) {
  std::mt19937 random(9);
  std::vector<BrickRecord> bricks;
  std::uniform_real_distribution<float> left(-2000, 3000), top(-1000, 1500);
  for (int i = 0; i < 600; ++i) bricks.push_back({top(random), left(random), 1});
  // Exact edges and places far beyond any grid an integer could count.
  bricks.push_back({0, 0, 1});
  bricks.push_back({225, 450, 1});
  bricks.push_back({224.5f, 449.5f, 1});
  bricks.push_back({1e30f, 1e30f, 1});
  bricks.push_back({1e30f, 1e30f, 1});
  bricks.push_back({-3e38f, 3e38f, 1});

  const auto overlap = [](const BrickRecord& a, const BrickRecord& b) {
    return std::abs(double{a.Left} - b.Left) < kBrickWidth &&
           std::abs(double{a.Top} - b.Top) < kBrickHeight;
  };
  std::vector<bool> wanted(bricks.size(), false);
  for (std::size_t j = 0; j < bricks.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) wanted[j] = wanted[j] || overlap(bricks[i], bricks[j]);
  }
  std::vector<bool> got(bricks.size(), false);
  for (const LevelProblem& p : checkBricks(bricks)) {
    if (p.kind != ProblemKind::Overlap)
      continue;
    EXPECT_FALSE(got[p.brick]) << "brick " << p.brick << " told twice";
    got[p.brick] = true;
    ASSERT_LT(p.otherBrick, p.brick);
    EXPECT_TRUE(overlap(bricks[p.otherBrick], bricks[p.brick]));
  }
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i], wanted[i]) << "brick " << i << " at " << bricks[i].Top << ","
                                 << bricks[i].Left;
  EXPECT_TRUE(wanted[bricks.size() - 2]) << "the fixture lost its far-out pair";
}

// Catches a level the game cannot open passing as an empty one, and a link loop told as a
// missing file.
TEST(CheckLevelRead, AFileThatCannotBeReadIsOneError) {
  ProgramFolder folder;
  const std::filesystem::path loop = folder.dataFile("morvLevel11");
  std::filesystem::create_symlink(folder.dataFile("morvLevel12"), loop);
  std::filesystem::create_symlink(loop, folder.dataFile("morvLevel12"));
  std::filesystem::create_directory(folder.dataFile("morvLevel13"));

  struct {
    std::filesystem::path path;
    LevelFault fault;
  } cases[] = {{loop, LevelFault::LinkLoop},
               {folder.dataFile("morvLevel13"), LevelFault::NotAFile},
               {folder.dataFile("morvLevel21"), LevelFault::Missing}};
  for (const auto& c : cases) {
    const LevelRead read = readLevelFile(c.path, kMaxLevelBricks);
    EXPECT_EQ(read.fault, c.fault) << c.path << ": " << describe(read.fault);
    expectProblems(checkLevelRead(read), {{ProblemKind::Unreadable, kNone, kNone, 0, 0}});
  }
}

}  // namespace
}  // namespace korvelin::testing
