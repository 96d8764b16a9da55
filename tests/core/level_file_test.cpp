// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "levels/level_check.h"
#include "support/core_support.h"

namespace korvelin::testing {
namespace {

// Follows a level from the text of its file to the bricks in the window, and then through the
// checker that reports on a folder of levels. Texts go straight to readLevel as streams and paths
// to readLevelFile, while the LadenNiveaus tests write files into the game's program folder, load
// them and look at NextBox and Box. The checker tests run checkLevels by way of a helper and look
// for parts of its report and at its status. Reading keeps the complete bricks before a fault, and
// both the game and the checker build on that.
struct ReadCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  // A std::string with its own length, because one case has a zero byte inside, where a plain C
  // string would end.
  std::string text;
  std::size_t bricks;
  LevelFault fault;
  int line, column;
};

class ReadLevelTest : public ::testing::TestWithParam<ReadCase> {};

// Line breaks part values just as commas do, so a brick may span lines. A trailing comma promises
// another value: in "100,200,1," the comma is column 10 and the empty value is told at 11, with
// the brick before it kept. Values that read as numbers but are not finite in single precision,
// such as nan or 1e39, are OutOfRange rather than NotANumber. The binary text gives its length, 10
// + 4 = 14, to carry its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLevelTest,
    ::testing::Values(
        ReadCase{"Empty", "", 0, LevelFault::None, 0, 0},
        ReadCase{"CrLf", "100,200,1\r\n300,400,2\r\n", 2, LevelFault::None, 0, 0},
        ReadCase{"LfNoFinalBreak", "100,200,1\n300,400,2", 2, LevelFault::None, 0, 0},
        ReadCase{"LoneCr", "100,200,1\r300,400,2\r", 2, LevelFault::None, 0, 0},
        ReadCase{"BlanksBlankLinesAndByteOrderMark",
                 "\xEF\xBB\xBF 100 , 200,\t1 \r\n\r\n   \r\n300,400,2\r\n\r\n", 2, LevelFault::None,
                 0, 0},
        ReadCase{"ValuesAcrossLines", "100\n200\n1\n300,400\n2\n", 2, LevelFault::None, 0, 0},
        ReadCase{"DecimalsAndExponents", "1.5e2,-20.25,2.5\n", 1, LevelFault::None, 0, 0},
        ReadCase{"IncompleteLastBrick", "100,200,1\n300,400\n", 1, LevelFault::IncompleteBrick, 2,
                 1},
        ReadCase{"TextIsNoNumber", "100,200,1\n300,abc,2\n500,600,3\n", 1, LevelFault::NotANumber,
                 2, 5},
        ReadCase{"TrailingGarbage", "100,200x,1\n", 0, LevelFault::NotANumber, 1, 5},
        ReadCase{"BlankInsideAValue", "100,2 00,1\n", 0, LevelFault::NotANumber, 1, 5},
        ReadCase{"EmptyValue", "100,,1\n", 0, LevelFault::NotANumber, 1, 5},
        ReadCase{"TrailingComma", "100,200,1,\n", 1, LevelFault::NotANumber, 1, 11},
        ReadCase{"NaN", "100,nan,1\n", 0, LevelFault::OutOfRange, 1, 5},
        ReadCase{"Infinity", "100,200,inf\n", 0, LevelFault::OutOfRange, 1, 9},
        ReadCase{"BeyondSinglePrecision", "1e39,200,1\n", 0, LevelFault::OutOfRange, 1, 1},
        ReadCase{"BeyondDoublePrecision", "1e400,200,1\n", 0, LevelFault::OutOfRange, 1, 1},
        ReadCase{"BinaryGarbage", std::string("100,200,1\n\x01\x00\xff\xfe", 14), 1,
                 LevelFault::NotANumber, 2, 1},
        ReadCase{"EndlessValue", "100,200,1\n" + std::string(100000, '7'), 1,
                 LevelFault::NotANumber, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ReadLevelTest, KeepsTheCompleteBricksBeforeTheFirstFault) {
  const ReadCase& c = GetParam();
  std::istringstream in(c.text);
  // The limit of 1000 lies far above the bricks of each case, so only a fault or the end of the
  // text stops the reading.
  const LevelRead read = readLevel(in, 1000);
  EXPECT_EQ(read.bricks.size(), c.bricks);
  EXPECT_EQ(read.fault, c.fault) << describe(read.fault);
  EXPECT_EQ(read.line, c.line);
  EXPECT_EQ(read.column, c.column);
}

// The three values of a brick all differ, so two swapped fields would show. 300.5 has an exact
// binary form, which allows comparing without a tolerance.
TEST(ReadLevel, ValuesKeepTheirOrderTopLeftCode) {
  std::istringstream in("100,200,1\r\n300.5,-400,4\r\n");
  const LevelRead read = readLevel(in, 1000);
  ASSERT_EQ(read.bricks.size(), 2u);
  EXPECT_EQ(read.bricks[1].Top, 300.5f);
  EXPECT_EQ(read.bricks[1].Left, -400.0f);
  EXPECT_EQ(read.bricks[1].code, 4.0);
}

// Reaching the limit is no fault, so the result does not tell whether more bricks followed. A
// caller that needs to know must ask for one more than it will accept.
TEST(ReadLevel, StopsQuietlyAtTheBrickLimit) {
  std::istringstream in("1,1,1\n2,2,2\n3,3,3\n");
  const LevelRead read = readLevel(in, 2);
  EXPECT_EQ(read.bricks.size(), 2u);
  EXPECT_EQ(read.fault, LevelFault::None);
}

TEST(ReadLevelFile, RefusesWhatIsNoPlainFile) {
  ProgramFolder folder;
  // No level has been written yet, so the path leads to nothing.
  EXPECT_EQ(readLevelFile(folder.dataFile("morvLevel11"), 10).fault, LevelFault::Missing);
  std::filesystem::create_directory(folder.dataFile("morvLevel12"));
  EXPECT_EQ(readLevelFile(folder.dataFile("morvLevel12"), 10).fault, LevelFault::NotAFile);
  // Opening a pipe with no writer would block for ever.
  ASSERT_EQ(mkfifo(folder.dataFile("morvLevel13").c_str(), 0600), 0);
  EXPECT_EQ(readLevelFile(folder.dataFile("morvLevel13"), 10).fault, LevelFault::NotAFile);
}

using LadenNiveausTest = GameTest;

TEST_F(LadenNiveausTest, ReadsTheFileOfTheSeriesAndLevel) {
  folder.writeLevel("morvLevel32", levelText({{100, 200, 3}}));
  frm.state.Series = 3;
  // Without Start nothing has counted the template, which holds index 0; the first brick must go
  // to index 1.
  frm.state.NextBox = 1;
  frm.LadenNiveaus(2);
  EXPECT_EQ(frm.state.NextBox, 2);
  // The folder has no morvLevel42, so this load adds nothing and leaves NextBox alone.
  frm.state.Series = 4;
  frm.LadenNiveaus(2);
  EXPECT_EQ(frm.state.NextBox, 2) << "no file for a fourth series";
}

// Catches a test play that loads the series' own files, at the start or after a cleared level.
TEST_F(LadenNiveausTest, PlayingOneLevelLoadsItsBricksForEveryLoad) {
  // The file holds one brick and the level handed over below two, so NextBox tells the source: 2
  // from the file, 3 from the given level.
  folder.writeLevel("morvLevel11", levelText({{100, 200, 1}}));
  // Must come before Start, which already loads the first level.
  frm.playOnlyLevel(std::make_shared<const std::vector<BrickRecord>>(
      std::vector<BrickRecord>{{100, 200, 3}, {100, 650, 4}}));
  frm.Start();
  EXPECT_EQ(frm.state.NextBox, 3);
  // Clears the bricks as between levels; otherwise the next load would add two more and NextBox
  // would be 5. No file exists for series 3, level 2, so what loads then can only be the given
  // bricks.
  frm.AllesWissen();
  frm.state.Series = 3;
  frm.LadenNiveaus(2);
  ASSERT_EQ(frm.state.NextBox, 3);
  EXPECT_EQ(frm.window.Box[2].Left, 650);
  EXPECT_EQ(frm.window.Box[2].picture, Picture::RedBrick);
}

// Codes 1, 3 and 4 choose violet, yellow and red; 2 and the odd codes 0, 5 and 2.5 all give green.
// Seven bricks fill Box[1] to Box[7], which leaves NextBox at 8.
TEST_F(LadenNiveausTest, MakesVisibleBricksInFileOrderWithTheirColours) {
  folder.writeLevel("morvLevel11",
                    "100,200,1\n300,400,2\n500,600,3\n700,800,4\n1,2,0\n3,4,5\n5,6,2.5\n");
  frm.Start();
  ASSERT_EQ(frm.state.NextBox, 8);
  const std::vector<Picture> expected{
      Picture::VioletBrick, Picture::GreenBrick, Picture::YellowBrick, Picture::RedBrick,
      Picture::GreenBrick,  Picture::GreenBrick, Picture::GreenBrick};
  // Box counts its bricks from 1 and the expected pictures from 0, hence the i - 1.
  for (int i = 1; i <= 7; ++i) {
    const Sprite& brick = frm.window.Box[i];
    EXPECT_EQ(brick.picture, expected[i - 1]) << "brick " << i;
    EXPECT_TRUE(brick.Visible);
    EXPECT_EQ(brick.Width, 450);
    EXPECT_EQ(brick.Height, 225);
  }
  EXPECT_EQ(frm.window.Box[2].Top, 300);
  EXPECT_EQ(frm.window.Box[2].Left, 400);
  EXPECT_FALSE(frm.window.Box[0].Visible) << "the template is never a brick";
}

TEST_F(LadenNiveausTest, AddsToTheBricksAlreadyThere) {
  folder.writeLevel("morvLevel11", "100,200,1\n");
  frm.Start();
  // Hidden as if hit, to show that a second load neither reuses this place nor brings the brick
  // back. A fresh level therefore needs the old bricks cleared first.
  frm.window.Box[1].Visible = false;
  frm.LadenNiveaus(1);
  EXPECT_EQ(frm.state.NextBox, 3);
  EXPECT_FALSE(frm.window.Box[1].Visible);
  EXPECT_TRUE(frm.window.Box[2].Visible);
}

// NextBox stops at 32767, so Box holds the template and 32,766 bricks, and the last 4 of the
// 32,770 in the file are dropped without an error.
TEST_F(LadenNiveausTest, NeverMakesMoreBricksThanNextBoxCanCount) {
  std::string text;
  for (int i = 0; i < 32770; ++i) text += "100,200,1\n";
  folder.writeLevel("morvLevel11", text);
  frm.Start();
  EXPECT_EQ(frm.state.NextBox, 32767);
  EXPECT_EQ(frm.window.Box.size(), 32767u);
  // Loading with no room left must add nothing, not wrap the count round.
  frm.LadenNiveaus(1);
  EXPECT_EQ(frm.state.NextBox, 32767);
}

}  // namespace
}  // namespace korvelin::testing

namespace korvelin::testing {
namespace {

// Returns the whole report as text and hands the checker's result back through status, which each
// call overwrites.
std::string checked(const std::filesystem::path& folder, int& status) {
  std::ostringstream out;
  status = checkLevels(folder, out);
  return out.str();
}

// One row breaks one file and looks for one piece of the report. Two rows may share a text to look
// for two pieces, as the check runs anew for each.
struct CheckCase {
  const char* file;
  std::string text;
  const char* told;  // a line, or part of one, the level author must see
  // 1 once there is an error, 0 with warnings alone.
  int status;
};

// Catches a problem the checker misses, tells without its place, or weighs wrongly: each
// error fails the check, a warning alone does not.
TEST(CheckLevels, TellsEachProblemAtItsPlaceAndFailsOnErrorsOnly) {
  ProgramFolder folder;
  // The second brick starts at Left 960 + 450 = 1410, exactly where the first ends. Touching is
  // not overlapping, so this text gives no warning.
  const std::string good = "480,960,1\r\n480,1410,2\r\n";
  // All nine files must be there, since a missing one is itself an error and would make the status
  // 1 in every row.
  for (int series = 1; series <= 3; ++series) {
    for (int level = 1; level <= 3; ++level) folder.writeLevel(levelFileName(series, level), good);
  }
  const std::filesystem::path data = folder.path() / "Data";
  int status = -1;
  const std::string clean = checked(data, status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(clean.find((data / "morvLevel33").string() + ": 2 bricks\n"), std::string::npos)
      << clean;
  EXPECT_NE(clean.find("9 level files checked: 0 errors, 0 warnings\n"), std::string::npos);

  // Each line is 11 characters, which the substr below relies on to cut out 60 whole bricks. Only
  // 32,766 bricks fit, so brick 32767 is the error; each fitting brick after the first lies on an
  // earlier one, which makes 32,765 warnings.
  std::string tooMany;
  for (int i = 0; i < 40000; ++i) tooMany += "480,960,1\r\n";
  // The report counts bricks from 1. In "480,960,2,7" the fourth value stands at column 11 and
  // begins the next brick, so the line is told there.
  const CheckCase cases[] = {
      {"morvLevel22", "480,960,2\r\n480,x,1\r\n",
       "morvLevel22:2:5: error: a value that is not a number: the game stops reading here and "
       "keeps only the 1 brick before it\n",
       1},
      {"morvLevel11", "480,960,1\r\n1e30,1e30,1\r\n",
       "morvLevel11:2:1: error: brick 2 (Top 1e+30, Left 1e+30) lies where no ball can reach it",
       1},
      {"morvLevel12", "480,960,99\r\n480,1410,-1\r\n",
       "morvLevel12:2:1: warning: brick 2 has colour code -1; only 1 to 4 choose a colour", 0},
      {"morvLevel13", "480,960,2,7\r\n480,1410,4\r\n",
       "morvLevel13:1:11: error: this line does not hold exactly one brick's three values", 1},
      {"morvLevel21", "480,960,1\r\n480,1000,1\r\n",
       "morvLevel21:2:1: warning: brick 2 overlaps brick 1\n", 0},
      {"morvLevel23", tooMany, "morvLevel23:32767:1: error: brick 32767 is one too many", 1},
      {"morvLevel23", tooMany, "morvLevel23: 32766 bricks (1 error, 32765 warnings)\n", 1},
      {"morvLevel31", "", "morvLevel31: warning: the level has no bricks, so the game moves on", 0},
      {"morvLevel31", "", "morvLevel31: 0 bricks (0 errors, 1 warning)\n", 0},
      {"morvLevel32", "0,0,1\r\n0,0,1\r\n0,0,1\r\n",
       "morvLevel32:3:1: warning: brick 3 overlaps bricks 1 and 2\n", 0},
      {"morvLevel32", tooMany.substr(0, 60 * 11),
       "warning: brick 11 overlaps bricks 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10\n", 0},
  };
  for (const CheckCase& c : cases) {
    folder.writeLevel(c.file, c.text);
    const std::string told = checked(data, status);
    // The overfull level yields tens of thousands of warnings, so a failure prints only the start
    // of the report.
    EXPECT_NE(told.find(c.told), std::string::npos) << told.substr(0, 2000);
    EXPECT_EQ(status, c.status) << c.told;
    // Puts the sound text back, so the status of the next row depends on its own file alone.
    folder.writeLevel(c.file, good);
  }

  std::filesystem::remove(folder.dataFile("morvLevel32"));
  EXPECT_NE(checked(data, status).find("morvLevel32: error: the file is missing\n"),
            std::string::npos);
  EXPECT_EQ(status, 1);
}

// Catches a program folder taken for a folder of nine missing level files, and a folder of
// levels (named Data or not) taken for a program folder.
TEST(LevelFolderIn, AProgramFolderLeadsToItsDataAndALevelFolderIsItself) {
  ProgramFolder folder;
  const std::filesystem::path data = folder.path() / "Data";
  EXPECT_EQ(levelFolderIn(folder.path()), data);
  // Data has no Data inside it, so it is taken as the level folder itself.
  EXPECT_EQ(levelFolderIn(data), data);
  std::filesystem::create_directory(data / "Data");
  // With a level file beside it, the inner Data no longer counts: level files in a folder outweigh
  // a subfolder of that name.
  folder.writeLevel("morvLevel23", "480,960,1\r\n");
  EXPECT_EQ(levelFolderIn(data), data);
  const std::filesystem::path empty = folder.path() / "empty";
  std::filesystem::create_directory(empty);
  // Neither a Data folder nor a level file is there, so the path comes back unchanged.
  EXPECT_EQ(levelFolderIn(empty), empty);
}

// Catches nine "missing" lines, or a loop told as missing, where the folder itself is wrong.
TEST(CheckLevels, AFolderThatIsNoFolderIsOneClearError) {
  ProgramFolder folder;
  const std::filesystem::path loop = folder.path() / "loop";
  // A link may be made before its target exists; the next line closes the circle.
  std::filesystem::create_symlink(folder.path() / "loop2", loop);
  std::filesystem::create_symlink(loop, folder.path() / "loop2");
  folder.writeLevel("morvLevel11", "480,960,1\r\n");
  const struct {
    std::filesystem::path folder;
    const char* told;
  } cases[] = {
      {folder.path() / "none", ": error: no such folder"},
      {folder.dataFile("morvLevel11"), ": error: not a folder"},
      {loop, ": error: symbolic links that lead round in a circle"},
  };
  for (const auto& c : cases) {
    int status = -1;
    const std::string told = checked(c.folder, status);
    EXPECT_EQ(status, 1);
    // Searching backwards from position 0 can match only at the very start, so the report must
    // open with the folder's own path.
    EXPECT_EQ(told.rfind(c.folder.string() + c.told, 0), 0u) << told;
    // A single line break means the checker stopped at the folder and did not go on to the nine
    // files.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  }
}

}  // namespace
}  // namespace korvelin::testing
