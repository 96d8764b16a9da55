// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_limits.h"

#include <algorithm>

namespace korvelin {

TwipsRect reachableRegion() {
  // The left and top walls turn the ball once it comes within its own size of the edge, so
  // the smallest ball comes closest; the right wall is the screen's edge itself, and a ball
  // whose bottom passes the floor line is lost.
  const float smallestBall =
      std::min_element(kDifficultySizes.begin(), kDifficultySizes.end(),
                       [](const DifficultySizes& a, const DifficultySizes& b) {
                         return a.ballSize < b.ballSize;
                       })
          ->ballSize;
  return {smallestBall, smallestBall, kScreenWidth, kFloorTop};
}

bool overlapsRegion(float top, float left, const TwipsRect& region) {
  // In double precision, so that a brick far off the playfield cannot round its way in.
  return double{left}<region.right&& double{left} + kBrickWidth> region.left &&
         double{top}<region.bottom&& double{top} + kBrickHeight> region.top;
}

}  // namespace korvelin
