// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/design_state.h"

namespace korvelin {

// Where to draw the ball and the paddle between passes, when passes and frames do not come
// together. The ball in flight is drawn one pass interval behind the game, sliding between its
// positions at the passes around that moment. What the keys move (the paddle, and a ball held
// on it) is never drawn behind the newest pass: from there it goes on along its last step for
// at most one step, where the next pass puts it if the key stays down, so its motion is as
// even as the ball's and a key shows in the first frame after the pass that applies it. A
// jump is drawn at once. The game's own sprites are never touched.
class MotionSmoother {
 public:
  // A move longer than this is a jump, not motion.
  static constexpr float kJumpTwips = 500;

  // After a pass that fell due at `dueNs` (it may run a little before that moment);
  // `intervalNs` 0 draws the new positions at once.
  void passed(const MainWindowDesign& window, bool ballHeld, std::int64_t dueNs,
              std::int64_t intervalNs);
  // After a command or a key: what moved outside a pass is drawn at once.
  void placed(const MainWindowDesign& window, bool ballHeld);

  Sprite ball(std::int64_t nowNs) const;
  Sprite paddle(std::int64_t nowNs) const { return ahead(paddle_, nowNs); }
  // True while a slide is still under way.
  bool sliding(std::int64_t nowNs) const;
  // True when the last pass moved what the keys move.
  bool keysMoved() const;

 private:
  // The positions at the last three passes.
  struct Track {
    Sprite before;
    Sprite from;
    Sprite to;
  };
  // A share of the time since the last pass moment, in pass intervals.
  double sinceLastPass(std::int64_t nowNs) const;
  Sprite behind(const Track& track, std::int64_t nowNs) const;
  Sprite ahead(const Track& track, std::int64_t nowNs) const;
  static void follow(Track& track, const Sprite& now, bool jump);

  Track ball_;
  Track paddle_;
  bool ballHeld_ = false;
  std::int64_t passNs_ = 0;
  std::int64_t intervalNs_ = 0;
};

}  // namespace korvelin
