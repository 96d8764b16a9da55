// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_limits.h"

#include <algorithm>
#include <cmath>

namespace korvelin {

TwipsRect reachableRegion() {
  // The left and top walls turn the ball once it comes within its own size of the edge, so
  // the smallest ball comes closest; the right wall is the screen's edge itself. The brick
  // pass looks at a ball that has not yet been found lost, so its bottom may lie one step
  // below the floor line.
  const float smallestBall =
      std::min_element(kDifficultySizes.begin(), kDifficultySizes.end(),
                       [](const DifficultySizes& a, const DifficultySizes& b) {
                         return a.ballSize < b.ballSize;
                       })
          ->ballSize;
  // The brick tests look one step ahead of the ball: sideways by at most the largest StepX a
  // start or a paddle bounce gives, up or down by StepY, whose size never changes.
  const double stepX = std::max(kStartStepX, kDeflectionRange - 1 + kDeflectionTilt);
  const double stepY = std::fabs(kStartStepY);
  return {static_cast<float>(smallestBall - stepX), static_cast<float>(smallestBall - stepY),
          static_cast<float>(kScreenWidth + stepX), static_cast<float>(kFloorTop + 2 * stepY)};
}

bool overlapsRegion(float top, float left, const TwipsRect& region) {
  // In double precision, so that a brick far off the playfield cannot round its way in.
  return double{left}<region.right&& double{left} + kBrickWidth> region.left &&
         double{top}<region.bottom&& double{top} + kBrickHeight> region.top;
}

}  // namespace korvelin
