// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

using SettingsTest = GameTest;

// ballSize is expected as both the Width and the Height of the ball.
struct DifficultyCase {
  MenuId item;
  std::int16_t difficulty;
  float paddleWidth, ballSize;
};

// WithParamInterface adds GetParam to the plain GameTest fixture, so one body runs for each row
// below.
class DifficultyTest : public GameTest, public ::testing::WithParamInterface<DifficultyCase> {};

INSTANTIATE_TEST_SUITE_P(Grades, DifficultyTest,
                         ::testing::Values(DifficultyCase{MenuId::mnuEasy, kEasy, 2640, 360},
                                           DifficultyCase{MenuId::mnuMedium, kMedium, 2040, 240},
                                           DifficultyCase{MenuId::mnuHard, kHard, 1320, 180}));

TEST_P(DifficultyTest, SetsSizesAndMarkKeepingTheTopLeftCorners) {
  const DifficultyCase& c = GetParam();
  // Left and Top are set just before the choice so that a resize about the middle would show:
  // going from 2040 to 2640 that way would move Left from 9000 to 8700.
  frm.window.imgPaletje.Left = 9000;
  frm.window.imgBalletje.Left = 700;
  frm.window.imgBalletje.Top = 800;
  frm.menu(c.item);
  EXPECT_EQ(frm.state.Difficulty, c.difficulty);
  EXPECT_EQ(frm.window.imgPaletje.Width, c.paddleWidth);
  EXPECT_EQ(frm.window.imgBalletje.Width, c.ballSize);
  EXPECT_EQ(frm.window.imgBalletje.Height, c.ballSize);
  EXPECT_EQ(frm.window.imgPaletje.Left, 9000);
  EXPECT_EQ(frm.window.imgBalletje.Left, 700);
  EXPECT_EQ(frm.window.imgBalletje.Top, 800);
  // Every item is looked at, not just the chosen one, so a mark left behind on another difficulty
  // fails too.
  for (MenuId item : kDifficultyItems) {
    EXPECT_EQ(frm.window.menu[item].Checked, item == c.item);
  }
}

TEST_F(SettingsTest, SpeedQuestionDisablesItsItemOnlyOnYes) {
  // No has to come first: a Yes disables the item, and the second choice would then no longer
  // start from an enabled one.
  platform.answers = {Answer::No, Answer::Yes};
  frm.menu(MenuId::mnuSnelheid);
  EXPECT_TRUE(frm.window.menu[MenuId::mnuSnelheid].Enabled);
  frm.menu(MenuId::mnuSnelheid);
  EXPECT_FALSE(frm.window.menu[MenuId::mnuSnelheid].Enabled);

  ASSERT_EQ(platform.messages.size(), 2u);
  const Message& question = platform.messages[0];
  EXPECT_EQ(question.title, "DE SNELHEID VAN HET SPEL AANPASSEN.");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.text,
            "De snelheid van het spel wordt hierdoor verlaagd (bij krachtige pc's).\r\n"
            "Ben je zeker dat je dit wil, klik op 'Ja'.\r\n"
            "\r\n"
            "Klik vervolgens in het menu op 'Opnieuw spelen' om verder te gaan.\r\n"
            "\r\n"
            "Anders klik je op Nee.");
}

TEST_F(SettingsTest, HelpShowsEighteenLines) {
  frm.menu(MenuId::mnuHelp);
  ASSERT_EQ(platform.messages.size(), 1u);
  const Message& help = platform.messages[0];
  EXPECT_EQ(help.title, "Hulp bij dit spel.");
  EXPECT_EQ(help.buttons, Buttons::Ok);
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Each round cuts up to the next CR LF and resumes two characters past it, so two separators in
  // a row give an empty string and blank lines are counted.
  for (std::size_t at; (at = help.text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(help.text.substr(from, at - from));
  }
  // The text after the last separator has none behind it and is added here; 18 lines thus mean 17
  // separators, and a trailing one would make 19.
  lines.push_back(help.text.substr(from));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0],
            "1. Alle blokjes dienen verwijderd te worden met behulp van het toetsenbord.");
  EXPECT_EQ(lines[4],
            "     -> je hebt 4 kansen om een niveau uit te spelen (het begin-paletje inbegrepen)");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[15],
            "     -> als het spel te snel gaat (op krachtige pc's) klik je hier even op 'Snelheid "
            "aanpassen'.");
  EXPECT_EQ(lines[17], "6. Met 'Stoppen' beëindig je het spel (terug naar het startmenu).");
}

TEST_F(SettingsTest, DifficultyChosenDuringPlayChangesSizesAtOnceAndPointsFromTheNextHit) {
  startWith({{2000, 3000, 1}, {2000, 5000, 1}, farBrick()});
  frm.hos(HitSide::up, 1);
  frm.menu(MenuId::mnuEasy);
  EXPECT_EQ(frm.window.imgPaletje.Width, 2640);
  // Score is read only after this second hit, so 3 is the sum of one hit before the change and one
  // after it.
  frm.hos(HitSide::up, 2);
  EXPECT_EQ(frm.state.Score, 3);
}

}  // namespace
}  // namespace korvelin::testing
