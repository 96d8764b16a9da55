// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <optional>

#include "game/frm_morvane.h"
#include "rules/single.h"

namespace korvelin {

namespace {

// Which side of the ball's step a brick turns back, if the ball touches it. The side tests
// look one horizontal step ahead with the ball's upper half; the top and bottom tests look one
// vertical step ahead with the ball's whole width.
std::optional<HitSide> touchedSide(const Sprite& b, const Sprite& B, double StepX, double StepY) {
  if (!B.Visible)
    return std::nullopt;
  const float brickRight = single(double{B.Left} + B.Width);
  const float brickBottom = single(double{B.Top} + B.Height);
  const float ballRight = single(double{b.Left} + b.Width);
  const bool upperHalfLevel = single(b.Top + b.Height / 2.0) > B.Top && brickBottom > b.Top;
  const bool wholeWidthOver = brickRight > b.Left && ballRight > B.Left;

  if (upperHalfLevel) {
    if (single(double{b.Left} + b.Width + StepX) > B.Left && brickRight > b.Left)
      return HitSide::right;
    if (brickRight > single(b.Left + StepX) && ballRight > B.Left)
      return HitSide::right;
  }
  if (wholeWidthOver) {
    if (single(double{b.Top} + b.Height + StepY) > B.Top && brickBottom > b.Top) {
      return HitSide::up;
    }
    if (brickBottom > single(b.Top + StepY) && single(double{b.Top} + b.Height) > B.Top) {
      return HitSide::up;
    }
  }
  return std::nullopt;
}

}  // namespace

void frmMorvane::passBricks() {
  const std::int16_t end = state.NextBox;
  for (std::int16_t i = 1; i < end; ++i) {
    state.BoxIndex = i;
    if (auto side = touchedSide(window.imgBalletje, window.Box[i], state.StepX, state.StepY)) {
      hos(*side, i);
    }
  }
}

void frmMorvane::hos(HitSide Side, std::int16_t boxindex) {
  state.BoxIndex = boxindex;
  sound(Sound::Brick);
  // 1, 2 or 3 points by difficulty; the score stops at its type's limit rather than wrap.
  const std::int32_t points = state.Difficulty + 1;
  if (state.Score <= std::numeric_limits<std::int32_t>::max() - points)
    state.Score += points;
  window.lblScore.Caption = std::to_string(state.Score);
  window.Box[state.BoxIndex].Visible = false;
  backdropChanged();
  if (Side == HitSide::right) {
    state.StepX = -state.StepX;
  } else {
    state.StepY = -state.StepY;
  }
}

}  // namespace korvelin
