// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/frm_morvane.h"
#include "game/messages.h"
#include "rules/single.h"

namespace korvelin {

namespace {

constexpr float kPaddleStep = 200;
// Extra step while the space bar is held.
constexpr float kFastStep = 250;
// The paddle may take a step only while it keeps this margin from the screen edge it heads to.
constexpr float kEdgeMargin = 220;

}  // namespace

// Key handlers only set fields; the next pass acts on them.
void frmMorvane::keyDown(std::int16_t KeyCode) {
  switch (KeyCode) {
    case kKeyLeft:
      state.PaddleDir = "left";
      break;
    case kKeyRight:
      state.PaddleDir = "right";
      break;
    case kKeySpace:
      state.FastMove = 1;
      break;
    case kKeyUp:
      state.BallHeld = false;
      break;
    case kKeyP:
      // Paused before the box shows, so the game stays paused after it closes, until V.
      state.Pauzeren = true;
      platform_.showMessage(pauseMessage());
      break;
    case kKeyV:
      state.Pauzeren = false;
      break;
    default:
      break;
  }
}

void frmMorvane::keyUp(std::int16_t KeyCode) {
  switch (KeyCode) {
    case kKeyLeft:
    case kKeyRight:
      state.PaddleDir.clear();
      break;
    case kKeySpace:
      state.FastMove = 0;
      break;
    default:
      break;
  }
}

// The bound is tested once, before the step; neither step is clamped, so the paddle may end
// up to 450 twips past the margin.
void frmMorvane::MovePaddle() {
  if (state.Pauzeren || state.PaddleDir.empty())
    return;
  Sprite& paddle = window.imgPaletje;
  if (state.PaddleDir == "left") {
    if (paddle.Left >= kEdgeMargin) {
      paddle.Left -= kPaddleStep;
      if (state.FastMove == 1)
        paddle.Left -= kFastStep;
    }
  } else if (state.PaddleDir == "right") {
    const float limit = single(double{platform_.screenWidth()} - kEdgeMargin - paddle.Width);
    if (paddle.Left <= limit) {
      paddle.Left += kPaddleStep;
      if (state.FastMove == 1)
        paddle.Left += kFastStep;
    }
  }
}

}  // namespace korvelin
