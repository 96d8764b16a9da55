// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The view redraws the backdrop and the menu only when their change counts move, so every
// change the game makes to them must move its count: a missed one leaves a stale screen.
#include <array>
#include <functional>
#include <utility>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

struct Backdrop {
  std::vector<Sprite> bricks;
  std::array<Label, 7> labels;
  std::array<Sprite, 3> lives;
  LineShape line;

  bool operator==(const Backdrop&) const = default;
};

Backdrop backdropOf(const frmMorvane& frm) {
  const MainWindowDesign& w = frm.window;
  const auto drawn = static_cast<std::size_t>(std::max<int>(frm.state.NextBox, 1));
  return {{w.Box.begin() + 1, w.Box.begin() + static_cast<std::ptrdiff_t>(drawn)},
          {w.Label1, w.lblKansen, w.Label2, w.Label3, w.lblScore, w.lblPauze, w.lblEinde},
          {w.life1, w.life2, w.life3},
          w.Line1};
}

std::array<std::pair<bool, bool>, kMenuItemCount> menuOf(const frmMorvane& frm) {
  std::array<std::pair<bool, bool>, kMenuItemCount> marks;
  for (std::size_t i = 0; i < kMenuItemCount; ++i) {
    const MenuItem& item = frm.window.menu.items()[i];
    marks[i] = {item.Checked, item.Enabled};
  }
  return marks;
}

class ChangeCountTest : public GameTest {
 protected:
  // Runs `step` and fails if the backdrop or the menu changed while its count stood still.
  void expectCounted(const std::function<void()>& step) {
    const Backdrop backdropBefore = backdropOf(frm);
    const auto menuBefore = menuOf(frm);
    const std::uint64_t backdropCount = frm.backdropChanges();
    const std::uint64_t menuCount = frm.menuChanges();
    step();
    if (frm.backdropChanges() == backdropCount) {
      ASSERT_EQ(backdropOf(frm), backdropBefore)
          << "uncounted backdrop change, pass " << frm.passesRun();
    } else {
      ++backdropMoves;
    }
    if (frm.menuChanges() == menuCount) {
      ASSERT_EQ(menuOf(frm), menuBefore) << "uncounted menu change";
    } else {
      ++menuMoves;
    }
  }

  // Passes with the paddle under the ball, or away from it to lose the ball.
  void play(int passes, bool follow) {
    for (int i = 0; i < passes && frm.pacer().running() && !HasFatalFailure(); ++i) {
      if (frm.state.BallHeld)
        frm.keyDown(kKeyUp);
      const float ballCentre = ball().Left + ball().Width / 2;
      const float paddleCentre = paddle().Left + paddle().Width / 2;
      const bool goRight = follow ? ballCentre > paddleCentre : ballCentre < 6000;
      frm.keyUp(goRight ? kKeyLeft : kKeyRight);
      frm.keyDown(goRight ? kKeyRight : kKeyLeft);
      expectCounted([this] { pass(); });
      highestLevel = std::max<int>(highestLevel, frm.state.Level);
    }
  }

  int backdropMoves = 0;
  int menuMoves = 0;
  int highestLevel = 0;
};

TEST_F(ChangeCountTest, EveryChangeToBackdropOrMenuIsCounted) {
  std::vector<BrickRecord> wall;
  for (int i = 0; i < 26; ++i) wall.push_back({600, 450.0f * i, 1.0 + i % 4});
  folder.writeLevel("morvLevel11", levelText(wall));
  folder.writeLevel("morvLevel12", levelText({{3000, 5800, 2}}));
  platform.answers = {Answer::Yes};  // to the speed question

  expectCounted([this] { frm.menu(MenuId::mnuStart); });
  play(20'000, true);  // bricks hit, the wall cleared, the next level loaded
  expectCounted([this] { frm.menu(MenuId::mnuHard); });
  expectCounted([this] { frm.menu(MenuId::mnuSnelheid); });
  play(3'000, false);  // chances lost
  expectCounted([this] { frm.menu(MenuId::mnuOpnieuw); });
  expectCounted([this] { frm.menu(MenuId::mnuReeks2); });
  play(300, true);
  expectCounted([this] { frm.menu(MenuId::mnuStoppen); });

  // Each kind of change was met, so the checks above had something to catch.
  EXPECT_GT(highestLevel, 1);
  EXPECT_GT(backdropMoves, static_cast<int>(wall.size()));
  EXPECT_GE(menuMoves, 5);
}

}  // namespace
}  // namespace korvelin::testing
