// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "game/playfield.h"

namespace korvelin {

// NextBox counts the bricks in 16 bits from 1, so its largest value less one is the most
// bricks a level can hold; the game drops any brick beyond.
inline constexpr std::size_t kMaxLevelBricks = std::numeric_limits<std::int16_t>::max() - 1;

struct TwipsRect {
  float left, top, right, bottom;
};

// The area in which the brick tests can find the ball, at any difficulty: where its body can
// be when the bricks are tested, widened by the one step those tests look ahead. A brick that
// has no overlap with it can never be hit, so a level holding it can never be cleared.
TwipsRect reachableRegion();

// True when the brick whose top-left corner is (top, left) overlaps `region`.
bool overlapsRegion(float top, float left, const TwipsRect& region);

}  // namespace korvelin
