// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

using CommandsTest = GameTest;

// The ids come out in the order menu.items() yields them, so a test's expected vector must list
// them in that order, the series item before the difficulty item. Comparing the whole vector also
// catches a second mark left on beside the right one.
std::vector<MenuId> checkedItems(const MenuTree& menu) {
  std::vector<MenuId> checked;
  for (const MenuItem& item : menu.items()) {
    if (item.Checked)
      checked.push_back(item.id);
  }
  return checked;
}

TEST_F(CommandsTest, NewWindowIsAtRestWithItsDesignState) {
  EXPECT_EQ(frm.state.Difficulty, kMedium);
  EXPECT_EQ(frm.state.Lives, 0);
  EXPECT_EQ(frm.state.NextBox, 0);
  EXPECT_EQ(frm.window.Box.size(), 1u) << "only the template";
  EXPECT_EQ(frm.window.lblKansen.Caption, "4");
  EXPECT_EQ(frm.window.lblScore.Caption, "0");
  EXPECT_FALSE(frm.window.lblEinde.Visible);
  // Filled when the window is made, so an early Stop still finds its sound.
  EXPECT_EQ(frm.state.AppPath, folder.path().string());
  EXPECT_EQ(checkedItems(frm.window.menu),
            (std::vector<MenuId>{MenuId::mnuReeks1, MenuId::mnuMedium}));
  // Restart is the one item greyed out before a game; Start later swaps this, disabling mnuStart
  // and enabling mnuOpnieuw.
  for (const MenuItem& item : frm.window.menu.items()) {
    EXPECT_EQ(item.Enabled, item.id != MenuId::mnuOpnieuw) << item.name;
  }
  EXPECT_FALSE(frm.pacer().running());
  // Ten million counts would make 100 passes at the pace of Start, so 0 shows that counts do
  // nothing while the pacer is at rest.
  EXPECT_EQ(frm.deliverCounts(10'000'000), 0u);
}

// A pass falls due every 100,000 counts, and counts left over carry on to the next. After the
// first pass, 250,000 more bring the total to 350,000: passes at 200,000 and 300,000, then 50,000
// still to go.
TEST_F(CommandsTest, FirstPassComesOnTheHundredThousandthCountAfterStart) {
  frm.Start();
  EXPECT_EQ(frm.deliverCounts(99'999), 0u);
  EXPECT_EQ(frm.deliverCounts(1), 1u);
  EXPECT_EQ(frm.deliverCounts(250'000), 2u);
  EXPECT_EQ(frm.pacer().countsUntilNextPass(), 50'000u);
}

TEST_F(CommandsTest, FirstPassComesOnTheMillionthCountAfterRestart) {
  frm.Start();
  // Half a pass is counted before Restart. Were it carried over, the next pass would come after
  // 950,000 counts and the 999,999 below would already deliver it.
  frm.deliverCounts(50'000);
  frm.Restart();
  EXPECT_EQ(frm.deliverCounts(999'999), 0u) << "the count begins again";
  EXPECT_EQ(frm.deliverCounts(1), 1u);
}

TEST_F(CommandsTest, StartSetsUpAGameOfSeriesOne) {
  folder.writeLevel("morvLevel11", levelText({{1000, 1000, 1}, {1000, 2000, 3}}));
  // Set against its resting value, so that the check for false below proves Start clears it.
  frm.state.Pauzeren = true;
  frm.Start();
  const GameState& s = frm.state;
  EXPECT_EQ(module.ChosenSeries, 1);
  EXPECT_EQ(s.Series, 1);
  EXPECT_EQ(s.Score, 0);
  EXPECT_FALSE(s.StopFlag);
  EXPECT_FALSE(s.Pauzeren);
  EXPECT_EQ(s.Lives, 4);
  EXPECT_EQ(s.Level, 1);
  EXPECT_TRUE(s.BallHeld);
  // NextBox is the index the next brick would get: Box[0] is the template and the two bricks of
  // the file took 1 and 2.
  EXPECT_EQ(s.NextBox, 3);
  EXPECT_EQ(s.StepX, 100);
  EXPECT_EQ(s.StepY, -100);
  EXPECT_EQ(frm.window.imgPaletje.Left, 4920);
  EXPECT_FALSE(frm.window.menu[MenuId::mnuStart].Enabled);
  EXPECT_TRUE(frm.window.menu[MenuId::mnuOpnieuw].Enabled);
  EXPECT_EQ(platform.windowCommands, std::vector<WindowCommand>{WindowCommand::ShowMain});
  EXPECT_TRUE(frm.pacer().running());
}

TEST_F(CommandsTest, RestartResetsTheWindowAndKeepsDifficultyAndSeries) {
  folder.writeLevel("morvLevel21", levelText({{1000, 1000, 1}, {1000, 2000, 3}}));
  frm.Series(2);
  frm.ChooseDifficulty(kHard);
  // The answer has to be waiting before AskSpeed puts its question.
  platform.answers = {Answer::Yes};
  frm.AskSpeed();
  // Each value here differs from what a new game has (1 life against 4, level 2 against 1, Left
  // 300 against 4920), so a field that Restart skips shows up below.
  frm.state.Score = 40;
  frm.state.Lives = 1;
  frm.state.Level = 2;
  frm.state.Pauzeren = true;
  frm.window.Box[1].Visible = false;
  frm.window.lblKansen.Caption = "1";
  frm.window.life1.Visible = false;
  frm.window.imgPaletje.Left = 300;

  frm.Restart();

  const MainWindowDesign& w = frm.window;
  EXPECT_EQ(frm.state.Score, 0);
  EXPECT_EQ(frm.state.Lives, 4);
  EXPECT_EQ(frm.state.Level, 1);
  EXPECT_FALSE(frm.state.Pauzeren);
  EXPECT_EQ(frm.state.Series, 2);
  EXPECT_EQ(w.lblKansen.Caption, "4");
  EXPECT_EQ(w.lblScore.Caption, "0");
  EXPECT_TRUE(w.life1.Visible);
  // The template and two bricks. Loading adds to what is there, so without clearing first the four
  // bricks would make 5.
  EXPECT_EQ(w.Box.size(), 3u) << "level 1 loaded afresh";
  EXPECT_TRUE(w.Box[1].Visible);
  EXPECT_EQ(w.imgPaletje.Left, 4920);
  EXPECT_TRUE(w.menu[MenuId::mnuSnelheid].Enabled);
  // The kept difficulty decides sizes and marks, as it decides the points.
  EXPECT_EQ(frm.state.Difficulty, kHard);
  EXPECT_EQ(w.imgPaletje.Width, 1320);
  EXPECT_EQ(w.imgBalletje.Width, 180);
  EXPECT_EQ(checkedItems(w.menu), (std::vector<MenuId>{MenuId::mnuReeks2, MenuId::mnuHard}));
  EXPECT_FALSE(w.menu[MenuId::mnuStart].Enabled);
}

// Going through the menu without a Start checks that the command sets up the whole game by itself.
// One brick in the file gives NextBox 2, and a pass takes 1,000,000 counts, ten times as many as
// after Start.
TEST_F(CommandsTest, SeriesCommandBeforeAnyGameBeginsOneAtTheRestartPace) {
  folder.writeLevel("morvLevel31", levelText({{1000, 1000, 4}}));
  frm.menu(MenuId::mnuReeks3);
  EXPECT_EQ(module.ChosenSeries, 3);
  EXPECT_EQ(frm.state.Series, 3);
  EXPECT_EQ(frm.state.NextBox, 2);
  EXPECT_EQ(frm.pacer().countsPerPass(), 1'000'000u);
  EXPECT_FALSE(frm.window.menu[MenuId::mnuStart].Enabled);
  EXPECT_EQ(checkedItems(frm.window.menu),
            (std::vector<MenuId>{MenuId::mnuReeks3, MenuId::mnuMedium}));
}

TEST_F(CommandsTest, RestartingTheSameSeriesBeginsAgainAtLevelOne) {
  folder.writeLevel("morvLevel21", levelText({{1000, 1000, 4}}));
  frm.Series(2);
  // The level and the hidden brick mark a game under way; choosing the series already in play must
  // still throw that game away.
  frm.state.Level = 2;
  frm.window.Box[1].Visible = false;
  frm.Series(2);
  EXPECT_EQ(frm.state.Level, 1);
  EXPECT_TRUE(frm.window.Box[1].Visible);
}

TEST_F(CommandsTest, StopPlaysTheEndSoundAndEndsPlayForGood) {
  frm.Start();
  frm.Restart();
  // Drops what Start and Restart recorded, so the exact list below holds only the commands of
  // Stop.
  platform.windowCommands.clear();
  frm.menu(MenuId::mnuStoppen);
  EXPECT_EQ(platform.sounds,
            std::vector<std::string>{(folder.path() / "Geluid" / "tada.wav").string()});
  EXPECT_TRUE(frm.state.StopFlag);
  EXPECT_TRUE(frm.window.lblEinde.Visible);
  EXPECT_EQ(platform.windowCommands,
            (std::vector<WindowCommand>{WindowCommand::OpenFarewell, WindowCommand::CloseMain}));
  // Enough for 100 passes at the pace Restart set, so a pacer still running could not go
  // unnoticed.
  EXPECT_EQ(frm.deliverCounts(100'000'000), 0u);
}

TEST_F(CommandsTest, StopBeforeAnyGameTakesTheEndSoundFromTheProgramFolder) {
  frm.Stop();
  EXPECT_EQ(platform.sounds,
            std::vector<std::string>{(folder.path() / "Geluid" / "tada.wav").string()});
}

TEST_F(CommandsTest, IntroAndInfoOpenTheirWindows) {
  frm.menu(MenuId::mnuIntro);
  frm.menu(MenuId::mnuInfo);
  // The order matters: HideMain follows OpenInfo, so the info window is asked for before the main
  // one goes, while the intro leaves the main window showing.
  EXPECT_EQ(platform.windowCommands,
            (std::vector<WindowCommand>{WindowCommand::OpenIntro, WindowCommand::OpenInfo,
                                        WindowCommand::HideMain}));
}

// A folder may come with or without its closing slash. The root is the edge case: adding a slash
// regardless would give "//Geluid/verloren.wav".
TEST(SoundPathTest, JoinsWithExactlyOneSeparator) {
  EXPECT_EQ(soundPath("/opt/korvelin", Sound::Brick), "/opt/korvelin/Geluid/geraakt.wav");
  EXPECT_EQ(soundPath("/opt/korvelin/", Sound::Wall), "/opt/korvelin/Geluid/geraakt2.wav");
  EXPECT_EQ(soundPath("/", Sound::Lost), "/Geluid/verloren.wav");
}

}  // namespace
}  // namespace korvelin::testing
