// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/frm_morvane.h"
#include "rules/single.h"

namespace korvelin {

// The right limit is the screen's edge; the left and top limits lie one ball size in from
// theirs. Each bounce puts the ball back one twip inside its limit.
void frmMorvane::bounceOffWalls() {
  Sprite& ball = window.imgBalletje;
  const float screenWidth = platform_.screenWidth();
  if (ball.Left > single(double{screenWidth} - ball.Width)) {
    state.StepX = -state.StepX;
    ball.Left = single(double{screenWidth} - ball.Width - 1);
    sound(Sound::Wall);
  }
  if (ball.Left < ball.Width) {
    state.StepX = -state.StepX;
    ball.Left = single(double{ball.Width} + 1);
    sound(Sound::Wall);
  }
  if (ball.Top < ball.Height) {
    state.StepY = -state.StepY;
    ball.Top = single(double{ball.Height} + 1);
    sound(Sound::Wall);
  }
}

}  // namespace korvelin
