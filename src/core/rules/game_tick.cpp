// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/frm_morvane.h"
#include "rules/single.h"

namespace korvelin {

void frmMorvane::GameTick() {
  // After the last chance the game rests until a new game begins.
  if (state.Pauzeren || state.Lives <= 0)
    return;
  Sprite& ball = window.imgBalletje;
  ball.Visible = false;
  if (state.BallHeld) {
    placeHeldBall();
    ball.Visible = true;
    return;
  }
  bounceOffWalls();
  bounceOffPaddle();
  passBricks();
  if (ballLost())
    return;
  if (levelCleared())
    return;
  moveBall();
  ball.Visible = true;
}

void frmMorvane::placeHeldBall() {
  Sprite& ball = window.imgBalletje;
  const Sprite& paddle = window.imgPaletje;
  ball.Left = single(paddle.Width / 2.0 + paddle.Left - ball.Width / 2.0);
  ball.Top = single(double{paddle.Top} - ball.Height);
}

void frmMorvane::moveBall() {
  Sprite& ball = window.imgBalletje;
  ball.Top = single(ball.Top + state.StepY);
  ball.Left = single(ball.Left + state.StepX);
}

}  // namespace korvelin
