// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "game/frm_morvane.h"
#include "game/playfield.h"
#include "rules/single.h"

namespace korvelin {

// A falling ball whose bottom is below the paddle's top and whose centre is over the paddle
// goes back up, sent sideways by how far from the paddle's centre it was caught.
void frmMorvane::bounceOffPaddle() {
  const Sprite& ball = window.imgBalletje;
  const Sprite& paddle = window.imgPaletje;
  const float ballCentre = single(ball.Left + ball.Width / 2.0);
  const bool caught = state.StepY > 0 && single(double{ball.Top} + ball.Height) > paddle.Top &&
                      ballCentre > paddle.Left &&
                      single(double{paddle.Left} + paddle.Width) > ballCentre;
  if (!caught)
    return;

  sound(Sound::Paddle);
  const double offset = (ball.Left + ball.Width / 2.0) - (paddle.Left + paddle.Width / 2.0);
  state.StepX = std::floor(kDeflectionRange * offset / (paddle.Width / 2.0)) + kDeflectionTilt;
  state.StepY = -state.StepY;
}

}  // namespace korvelin
