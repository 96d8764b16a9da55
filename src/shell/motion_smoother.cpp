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

// `along` of the way from `start` to `end`, in the size and picture of `shown`.
Sprite between(const Sprite& start, const Sprite& end, double along, const Sprite& shown) {
  Sprite drawn = shown;
  drawn.Left = static_cast<float>(start.Left + (end.Left - start.Left) * along);
  drawn.Top = static_cast<float>(start.Top + (end.Top - start.Top) * along);
  return drawn;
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

Sprite MotionSmoother::ball(std::int64_t nowNs) const {
  return ballHeld_ ? ahead(ball_, nowNs) : behind(ball_, nowNs);
}

bool MotionSmoother::keysMoved() const {
  return paddle_.from != paddle_.to || (ballHeld_ && ball_.from != ball_.to);
}

bool MotionSmoother::sliding(std::int64_t nowNs) const {
  if (intervalNs_ <= 0)
    return false;
  const bool flying = !ballHeld_ && (ball_.before != ball_.from || ball_.from != ball_.to);
  const double since = sinceLastPass(nowNs);
  // A step ahead is taken back once no pass has come for two intervals (a box opened, the
  // game stopped): a frame then shows where the game stands.
  return (flying && since < 1) || (keysMoved() && since < 2);
}

double MotionSmoother::sinceLastPass(std::int64_t nowNs) const {
  return static_cast<double>(nowNs - passNs_) / static_cast<double>(intervalNs_);
}

Sprite MotionSmoother::behind(const Track& track, std::int64_t nowNs) const {
  if (intervalNs_ <= 0)
    return track.to;
  // Before the last pass's moment (it ran early) the slide before it is still being drawn.
  const double t = std::clamp(sinceLastPass(nowNs), -1.0, 1.0);
  if (t < 0)
    return between(track.before, track.from, t + 1, track.to);
  return between(track.from, track.to, t, track.to);
}

Sprite MotionSmoother::ahead(const Track& track, std::int64_t nowNs) const {
  if (intervalNs_ <= 0)
    return track.to;
  const double t = sinceLastPass(nowNs);
  if (t >= 2)
    return track.to;
  // From the newest position on along the last step, one step at most: a late pass finds it
  // already where it puts it.
  return between(track.from, track.to, 1 + std::clamp(t, 0.0, 1.0), track.to);
}

void MotionSmoother::follow(Track& track, const Sprite& now, bool jump) {
  track.before = jump ? now : track.from;
  track.from = jump ? now : track.to;
  track.to = now;
}

}  // namespace korvelin
