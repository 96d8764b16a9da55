// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "game/frm_morvane.h"
#include "game/playfield.h"
#include "game/series.h"
#include "rules/single.h"

namespace korvelin {

namespace {

// A new ball leans to the left.
constexpr double kNewBallStepX = -50;

}  // namespace

// The ball is lost once its bottom is below the line; exactly on it, play goes on. A true result
// ends the pass in GameTick before the ball moves.
bool frmMorvane::ballLost() {
  Sprite& ball = window.imgBalletje;
  if (!(ball.Top > single(double{window.Line1.Y1} - ball.Height)))
    return false;

  ball.Visible = false;
  --state.Lives;
  sound(Sound::Lost);
  if (state.Lives >= 1) {
    showChances();
    putBallOnPaddle();
    ball.Visible = true;
  } else {
    // Built from a char: GCC 12 warns falsely on assigning a one-letter literal here.
    window.lblKansen.Caption = std::string(1, '0');
    backdropChanged();
    GameOver();
  }
  return true;
}

void frmMorvane::showChances() {
  window.lblKansen.Caption = std::to_string(state.Lives);
  // The icons stand for the chances beyond the current one: with 3 lives, life1 and life2 show.
  window.life1.Visible = state.Lives >= 2;
  window.life2.Visible = state.Lives >= 3;
  window.life3.Visible = state.Lives >= 4;
  backdropChanged();
}

void frmMorvane::putBallOnPaddle() {
  Sprite& ball = window.imgBalletje;
  window.imgPaletje.Left = kPaddleHome;
  // A provisional place: if the ball is still held on the next running pass, placeHeldBall centres
  // it on the paddle.
  ball.Top = window.imgPaletje.Top;
  ball.Left = single(window.imgPaletje.Left + ball.Width / 2.0);
  state.BallHeld = true;
  state.StepX = kNewBallStepX;
}

bool frmMorvane::levelCleared() {
  // Box[0] is the template LadenNiveaus copies, so the search starts after it. With no bricks
  // loaded the range is empty and the level counts as cleared.
  const auto first = window.Box.begin() + 1;
  const auto end = window.Box.begin() + state.NextBox;
  if (std::any_of(first, end, [](const Sprite& brick) { return brick.Visible; }))
    return false;

  // Wiping must come first, since LadenNiveaus appends from NextBox.
  AllesWissen();
  // At kLevelsPerSeries the remainder is 0, so the last level leads back to level 1.
  state.Level = static_cast<std::int16_t>(state.Level % kLevelsPerSeries + 1);
  LadenNiveaus(state.Level);
  return true;
}

void frmMorvane::AllesWissen() {
  window.Box.resize(1);
  state.NextBox = 1;
  backdropChanged();
  putBallOnPaddle();
}

void frmMorvane::GameOver() {
  sound(Sound::End);
}

}  // namespace korvelin
