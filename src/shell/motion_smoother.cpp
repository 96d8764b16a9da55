// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/motion_smoother.h"

#include <algorithm>
#include <cmath>

namespace korvelin {

namespace {

bool isJump(const Sprite& from, const Sprite& to) {
  return from.Visible != to.Visible || from.Width != to.Width || from.Height != to.Height ||
         std::hypot(to.Left - from.Left, to.Top - from.Top) > MotionSmoother::kJumpTwips;
}

}  // namespace

void MotionSmoother::passed(const MainWindowDesign& window, bool ballHeld, std::int64_t dueNs,
                            std::int64_t intervalNs) {
  const bool snap = intervalNs <= 0;
  // A ball put back on the paddle starts afresh from there.
  const bool ballPlaced = ballHeld && !ballHeld_;
  follow(ball_, window.imgBalletje, snap || ballPlaced || isJump(ball_.to, window.imgBalletje));
  follow(paddle_, window.imgPaletje, snap || isJump(paddle_.to, window.imgPaletje));
  ballHeld_ = ballHeld;
  passNs_ = dueNs;
  intervalNs_ = intervalNs;
}

void MotionSmoother::placed(const MainWindowDesign& window, bool ballHeld) {
  if (ball_.to != window.imgBalletje)
    ball_ = {window.imgBalletje, window.imgBalletje, window.imgBalletje};
  if (paddle_.to != window.imgPaletje)
    paddle_ = {window.imgPaletje, window.imgPaletje, window.imgPaletje};
  ballHeld_ = ballHeld;
}

bool MotionSmoother::sliding(std::int64_t nowNs) const {
  const auto moves = [](const Track& track) {
    return track.before != track.from || track.from != track.to;
  };
  const bool moved = moves(ball_) || moves(paddle_);
  return moved && intervalNs_ > 0 && nowNs - passNs_ < intervalNs_;
}

Sprite MotionSmoother::at(const Track& track, std::int64_t nowNs) const {
  if (intervalNs_ <= 0)
    return track.to;
  // Before the last pass's moment (it ran early) the slide before it is still being drawn.
  const double t = std::clamp(
      static_cast<double>(nowNs - passNs_) / static_cast<double>(intervalNs_), -1.0, 1.0);
  const Sprite& start = t < 0 ? track.before : track.from;
  const Sprite& end = t < 0 ? track.from : track.to;
  const double along = t < 0 ? t + 1 : t;
  Sprite drawn = track.to;
  drawn.Left = static_cast<float>(start.Left + (end.Left - start.Left) * along);
  drawn.Top = static_cast<float>(start.Top + (end.Top - start.Top) * along);
  return drawn;
}

void MotionSmoother::follow(Track& track, const Sprite& now, bool jump) {
  track.before = jump ? now : track.from;
  track.from = jump ? now : track.to;
  track.to = now;
}

}  // namespace korvelin
