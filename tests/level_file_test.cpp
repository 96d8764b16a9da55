// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "levels/level_check.h"
#include "test_support.h"

namespace korvelin::testing {
namespace {

// Exercises level reading from the bottom up: text parsed from string streams, then paths on disk,
// then the game's own loader, and last the checker that reports on a whole folder. The
// table-driven cases pair a text with the complete bricks and the first fault expected from it.
// Line and column count from 1 and point at the start of the faulty value, or of the unfinished
// brick; both are 0 when there is no fault. The loader tests write level files first, then load
// them and look at the boxes and at NextBox, the index the next brick will get.
struct ReadCase {
  const char* name;
  std::string text;
  std::size_t bricks;
  LevelFault fault;
  int line, column;
};

class ReadLevelTest : public ::testing::TestWithParam<ReadCase> {};

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. BinaryGarbage passes its length, 10 bytes of text plus 4,
// because the zero byte would otherwise end the string early. In TrailingComma the ten characters
// end in a comma, so the empty value after it is reported at column 11. 1e39 fits a double but not
// a float, and is out of range just as 1e400 is; the endless row of digits counts as not a number
// instead.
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
  const LevelRead read = readLevel(in, 1000);
  EXPECT_EQ(read.bricks.size(), c.bricks);
  EXPECT_EQ(read.fault, c.fault) << describe(read.fault);
  EXPECT_EQ(read.line, c.line);
  EXPECT_EQ(read.column, c.column);
}

// Top comes before Left in the text, the reverse of the usual x, y. The values differ from each
// other so a swap shows, and 300.5 is exact in a float, so comparing for equality holds.
TEST(ReadLevel, ValuesKeepTheirOrderTopLeftCode) {
  std::istringstream in("100,200,1\r\n300.5,-400,4\r\n");
  const LevelRead read = readLevel(in, 1000);
  ASSERT_EQ(read.bricks.size(), 2u);
  EXPECT_EQ(read.bricks[1].Top, 300.5f);
  EXPECT_EQ(read.bricks[1].Left, -400.0f);
  EXPECT_EQ(read.bricks[1].code, 4.0);
}

// Reaching the limit is not a fault, so a caller cannot tell from the fault alone that the third
// brick was left out.
TEST(ReadLevel, StopsQuietlyAtTheBrickLimit) {
  std::istringstream in("1,1,1\n2,2,2\n3,3,3\n");
  const LevelRead read = readLevel(in, 2);
  EXPECT_EQ(read.bricks.size(), 2u);
  EXPECT_EQ(read.fault, LevelFault::None);
}

TEST(ReadLevelFile, RefusesWhatIsNoPlainFile) {
  ProgramFolder folder;
  EXPECT_EQ(readLevelFile(folder.dataFile("morvLevel11"), 10).fault, LevelFault::Missing);
  std::filesystem::create_directory(folder.dataFile("morvLevel12"));
  EXPECT_EQ(readLevelFile(folder.dataFile("morvLevel12"), 10).fault, LevelFault::NotAFile);
  // Opening a pipe with no writer would block for ever.
  ASSERT_EQ(mkfifo(folder.dataFile("morvLevel13").c_str(), 0600), 0);
  EXPECT_EQ(readLevelFile(folder.dataFile("morvLevel13"), 10).fault, LevelFault::NotAFile);
}

using LadenNiveausTest = GameTest;

// NextBox is set by hand because Start is not called here. One brick moves it from 1 to 2; the
// load for series 4 finds no file and leaves it there.
TEST_F(LadenNiveausTest, ReadsTheFileOfTheSeriesAndLevel) {
  folder.writeLevel("morvLevel32", levelText({{100, 200, 3}}));
  frm.state.Series = 3;
  frm.state.NextBox = 1;
  frm.LadenNiveaus(2);
  EXPECT_EQ(frm.state.NextBox, 2);
  frm.state.Series = 4;
  frm.LadenNiveaus(2);
  EXPECT_EQ(frm.state.NextBox, 2) << "no file for a fourth series";
}

// Codes 1 to 4 each have their own colour; 0, 5 and the fraction 2.5 all fall back to green.
TEST_F(LadenNiveausTest, MakesVisibleBricksInFileOrderWithTheirColours) {
  folder.writeLevel("morvLevel11",
                    "100,200,1\n300,400,2\n500,600,3\n700,800,4\n1,2,0\n3,4,5\n5,6,2.5\n");
  frm.Start();
  // Seven bricks fill boxes 1 to 7, which leaves 8 as the next. This must hold before the loop
  // below indexes those boxes.
  ASSERT_EQ(frm.state.NextBox, 8);
  const std::vector<Picture> expected{
      Picture::VioletBrick, Picture::GreenBrick, Picture::YellowBrick, Picture::RedBrick,
      Picture::GreenBrick,  Picture::GreenBrick, Picture::GreenBrick};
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

// A hidden brick's box is not used again: the second load puts its brick in box 2 and leaves box 1
// hidden.
TEST_F(LadenNiveausTest, AddsToTheBricksAlreadyThere) {
  folder.writeLevel("morvLevel11", "100,200,1\n");
  frm.Start();
  frm.window.Box[1].Visible = false;
  frm.LadenNiveaus(1);
  EXPECT_EQ(frm.state.NextBox, 3);
  EXPECT_FALSE(frm.window.Box[1].Visible);
  EXPECT_TRUE(frm.window.Box[2].Visible);
}

// NextBox stops at 32767, the largest signed 16-bit value, so the last brick sits in box 32766.
// With the template in box 0 that makes 32767 boxes, and 4 of the 32770 bricks in the file are
// dropped. Loading again when full adds nothing.
TEST_F(LadenNiveausTest, NeverMakesMoreBricksThanNextBoxCanCount) {
  std::string text;
  for (int i = 0; i < 32770; ++i) text += "100,200,1\n";
  folder.writeLevel("morvLevel11", text);
  frm.Start();
  EXPECT_EQ(frm.state.NextBox, 32767);
  EXPECT_EQ(frm.window.Box.size(), 32767u);
  frm.LadenNiveaus(1);
  EXPECT_EQ(frm.state.NextBox, 32767);
}

}  // namespace
}  // namespace korvelin::testing

namespace korvelin::testing {
namespace {

TEST(CheckLevels, ReportsEveryFileAndFailsOnAFaultyOrMissingOne) {
  ProgramFolder folder;
  for (int series = 1; series <= 3; ++series) {
    for (int level = 1; level <= 3; ++level) {
      folder.writeLevel(levelFileName(series, level), "100,200,1\r\n300,400,2\r\n");
    }
  }
  std::ostringstream good;
  EXPECT_EQ(checkLevels(folder.path() / "Data", good), 0);
  EXPECT_NE(good.str().find("morvLevel33: 2 bricks\n"), std::string::npos) << good.str();

  // The value holds two letters O instead of zeros, so it starts well and fails as a whole, at
  // column 5 where it begins. The missing file comes later in the order, so finding both messages
  // shows that the check goes on after a fault.
  folder.writeLevel("morvLevel22", "100,200,1\r\n300,4OO,2\r\n");
  std::filesystem::remove(folder.dataFile("morvLevel31"));
  std::ostringstream bad;
  EXPECT_EQ(checkLevels(folder.path() / "Data", bad), 1);
  EXPECT_NE(bad.str().find("morvLevel22: line 2, column 5: a value that is not a number (1 "
                           "brick before it)\n"),
            std::string::npos)
      << bad.str();
  EXPECT_NE(bad.str().find("morvLevel31: the file is missing\n"), std::string::npos);
}

}  // namespace
}  // namespace korvelin::testing
