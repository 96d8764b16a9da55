// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <tuple>

#include "levels/level_limits.h"
#include "support/core_support.h"

namespace korvelin::testing {
namespace {

constexpr std::size_t kNone = kNoBrick;

struct Expected {
  ProblemKind kind;
  std::size_t brick;
  std::vector<std::size_t> overlapped;
  int line, column;
};

std::string show(const LevelProblem& p) {
  std::string text = "kind " + std::to_string(static_cast<int>(p.kind)) + " brick " +
                     std::to_string(static_cast<long long>(p.brick)) + " over";
  for (std::size_t other : p.overlapped) text += " " + std::to_string(other);
  return text + " of " + std::to_string(p.overlappedCount) + " at " + std::to_string(p.line) + ":" +
         std::to_string(p.column);
}

Severity severityOf(ProblemKind kind) {
  return kind == ProblemKind::Overlap || kind == ProblemKind::UnusualColour ||
                 kind == ProblemKind::NoBricks
             ? Severity::Warning
             : Severity::Error;
}

void expectProblems(const std::vector<LevelProblem>& got, const std::vector<Expected>& wanted) {
  std::string all;
  for (const LevelProblem& p : got) all += show(p) + "\n";
  ASSERT_EQ(got.size(), wanted.size()) << all;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Expected& w = wanted[i];
    const LevelProblem& p = got[i];
    EXPECT_TRUE(p.severity == severityOf(w.kind) && p.kind == w.kind && p.brick == w.brick &&
                p.overlapped == w.overlapped && p.overlappedCount == w.overlapped.size() &&
                p.line == w.line && p.column == w.column)
        << "problem " << i << ": " << show(p);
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
                 {{ProblemKind::Misaligned, 1, {}, 1, 11},
                  {ProblemKind::UnusualColour, 1, {}, 1, 11},
                  {ProblemKind::StoppedEarly, kNone, {}, 2, 10}}},
        FileCase{"TwoValuesPullTheNextLineIn",
                 "480,960\r\n2,480,1410\r\n4\r\n",
                 {{ProblemKind::Misaligned, 0, {}, 1, 1}}},
        FileCase{"OneValueALine", "480\r\n960\r\n2\r\n", {{ProblemKind::Misaligned, 0, {}, 1, 1}}},
        FileCase{"OnlyTheFirstMisalignedLineIsTold",
                 "480,960,2\r\n480,1410\r\n4,480\r\n1860,3\r\n",
                 {{ProblemKind::Misaligned, 1, {}, 2, 1}}},
        FileCase{
            "FarAway", "480,960,2\r\n1e30,1e30,1\r\n", {{ProblemKind::Unreachable, 1, {}, 2, 1}}},
        FileCase{"ColourCodes",
                 "480,960,99\r\n480,1410,-1\r\n 480,1860,2.5\r\n480,2310,0\r\n",
                 {{ProblemKind::UnusualColour, 0, {}, 1, 1},
                  {ProblemKind::UnusualColour, 1, {}, 2, 1},
                  {ProblemKind::UnusualColour, 2, {}, 3, 2},
                  {ProblemKind::UnusualColour, 3, {}, 4, 1}}},
        FileCase{"StoppedAtAFaultyValue",
                 "480,960,2\r\n480,x,1\r\n480,1860,3\r\n",
                 {{ProblemKind::StoppedEarly, kNone, {}, 2, 5}}},
        FileCase{"Overlapping",
                 "480,960,2\r\n600,1200,3\r\n480,960,4\r\n",
                 {{ProblemKind::Overlap, 1, {0}, 2, 1}, {ProblemKind::Overlap, 2, {0, 1}, 3, 1}}},
        // Each brick of a stack names every brick under it, not only the first.
        FileCase{"ThreeOnOnePlace",
                 "0,0,1\r\n0,0,2\r\n0,0,3\r\n",
                 {{ProblemKind::Overlap, 1, {0}, 2, 1}, {ProblemKind::Overlap, 2, {0, 1}, 3, 1}}},
        // Overlapped from its own cell and from two neighbouring ones, far apart in the file.
        FileCase{"OverBricksOneTwoAndTen",
                 "600,900,1\r\n700,1250,1\r\n"
                 "1500,0,1\r\n1500,480,1\r\n1500,960,1\r\n1500,1440,1\r\n"
                 "1500,1920,1\r\n1500,2400,1\r\n1500,2880,1\r\n"
                 "850,1500,1\r\n650,1100,1\r\n",
                 {{ProblemKind::Overlap, 1, {0}, 2, 1},
                  {ProblemKind::Overlap, 9, {1}, 10, 1},
                  {ProblemKind::Overlap, 10, {0, 1, 9}, 11, 1}}},
        // The game moves on from an empty level as soon as the ball is launched.
        FileCase{"Empty", "\r\n", {{ProblemKind::NoBricks, kNone, {}, 0, 0}}}),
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

// Catches the grid missing overlaps across cell edges, at negative places or far out, or
// naming a brick that does not overlap or comes later: compared with asking every pair.
TEST(CheckBricks, OverlapsAgreeWithAskingEveryPair) {
  std::mt19937 random(9);
  std::vector<BrickRecord> bricks;
  std::uniform_real_distribution<float> left(-2000, 3000), top(-1000, 1500);
  for (int i = 0; i < 600; ++i) bricks.push_back({top(random), left(random), 1});
  // Stacks on one place, exact edges, and places far beyond any grid an integer could count.
  for (int i = 0; i < 3; ++i) bricks.push_back(bricks[17]);
  bricks.push_back({0, 0, 1});
  bricks.push_back({-0.0f, -0.0f, 1});
  bricks.push_back({225, 450, 1});
  bricks.push_back({224.5f, 449.5f, 1});
  bricks.push_back({1e30f, 1e30f, 1});
  bricks.push_back({1e30f, 1e30f, 1});
  bricks.push_back({-3e38f, 3e38f, 1});

  const auto overlap = [](const BrickRecord& a, const BrickRecord& b) {
    return std::abs(double{a.Left} - b.Left) < kBrickWidth &&
           std::abs(double{a.Top} - b.Top) < kBrickHeight;
  };
  std::vector<std::vector<std::size_t>> wanted(bricks.size());
  for (std::size_t j = 0; j < bricks.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if (overlap(bricks[i], bricks[j]))
        wanted[j].push_back(i);
    }
  }
  std::vector<std::vector<std::size_t>> got(bricks.size());
  for (const LevelProblem& p : checkBricks(bricks)) {
    if (p.kind != ProblemKind::Overlap)
      continue;
    EXPECT_TRUE(got[p.brick].empty()) << "brick " << p.brick << " told twice";
    got[p.brick] = p.overlapped;
    EXPECT_EQ(p.overlappedCount, wanted[p.brick].size()) << "brick " << p.brick;
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    std::vector<std::size_t> named = wanted[i];
    named.resize(std::min(named.size(), kNamedOverlaps));
    EXPECT_EQ(got[i], named) << "brick " << i << " at " << bricks[i].Top << "," << bricks[i].Left;
  }
  EXPECT_EQ(wanted[bricks.size() - 2].size(), 1u) << "the fixture lost its far-out pair";
}

// Catches a stack of thousands turned into thousands of numbers, or counted wrong: the top
// brick names the ten lowest and counts the rest.
TEST(CheckBricks, AHighStackNamesTenAndCountsTheRest) {
  const std::vector<BrickRecord> stack(60, BrickRecord{480, 960, 1});
  const std::vector<LevelProblem> problems = checkBricks(stack);
  ASSERT_EQ(problems.size(), 59u);
  EXPECT_EQ(problems.back().overlapped, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(problems.back().overlappedCount, 59u);
}

std::vector<LevelProblem> withoutPlaces(std::vector<LevelProblem> problems) {
  for (LevelProblem& p : problems) {
    if (p.kind != ProblemKind::Misaligned && p.kind != ProblemKind::StoppedEarly)
      p.line = p.column = 0;
  }
  std::sort(problems.begin(), problems.end(), [](const LevelProblem& a, const LevelProblem& b) {
    return std::tie(a.kind, a.brick, a.line) < std::tie(b.kind, b.brick, b.line);
  });
  return problems;
}

// Catches the level editor and --check-levels telling different problems for one file: the
// checker reads one brick past the bound, the editor reads every brick and checks its bricks
// apart from the file, and above the bound, after a faulty value or beyond a line that slides
// they must still agree.
TEST(CheckLevelRead, TheEditorsWayAndTheCheckersWayAgree) {
  std::string overfull;
  for (std::size_t i = 0; i < kMaxLevelBricks + 20; ++i)
    overfull += i % 3 ? "480,960,1\r\n" : "1e30,960,7\r\n";
  const std::string cases[] = {
      "480,960,2\r\n480,x,1\r\n480,1860,3\r\n",
      "480,960,2,7\r\n480,1410,4\r\n480,1410,4\r\n",
      "",
      overfull,
      overfull + "480,960\r\n1,480,960,1\r\n",
      overfull + "480,x,1\r\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    std::istringstream forChecker(text), forEditor(text);
    const LevelRead checker = readLevel(forChecker, kMaxLevelBricks + 1);
    const LevelRead editor = readLevel(forEditor, std::numeric_limits<std::size_t>::max());
    std::vector<LevelProblem> shown = fileProblems(editor);
    for (LevelProblem& p : checkBricks(editor.bricks)) shown.push_back(std::move(p));
    const std::vector<LevelProblem> told = checkLevelRead(checker);
    EXPECT_EQ(withoutPlaces(told).size(), withoutPlaces(shown).size());
    EXPECT_TRUE(withoutPlaces(told) == withoutPlaces(shown));
  }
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
    expectProblems(checkLevelRead(read), {{ProblemKind::Unreadable, kNone, {}, 0, 0},
                                          {ProblemKind::NoBricks, kNone, {}, 0, 0}});
  }
}

}  // namespace
}  // namespace korvelin::testing
