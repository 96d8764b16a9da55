// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/place_rule.h"

#include <bit>
#include <cstdint>

#include "game/playfield.h"

namespace korvelin::editor {

// Compares brick places and moves them by a rule with a sign and an offset for each axis. The
// factories build a rule, applied() runs it forwards and reverted() backwards. Comparing bits
// tells 0 from -0, which == takes as equal.
bool sameBits(BrickPlace a, BrickPlace b) {
  return std::bit_cast<std::uint32_t>(a.Top) == std::bit_cast<std::uint32_t>(b.Top) &&
         std::bit_cast<std::uint32_t>(a.Left) == std::bit_cast<std::uint32_t>(b.Left);
}

PlaceRule PlaceRule::shift(double dx, double dy) {
  return {1, dx, 1, dy};
}

PlaceRule PlaceRule::mirrorLeftRight(double axis) {
  // With a brick 450 wide and the axis at 6000, Left 495 becomes 12000 - 450 - 495 = 11055.
  return {-1, 2 * axis - kBrickWidth, 1, 0};
}

PlaceRule PlaceRule::mirrorUpDown(double axis) {
  return {1, 0, -1, 2 * axis - kBrickHeight};
}

BrickPlace PlaceRule::applied(BrickPlace place) const {
  return {static_cast<float>(signY_ * place.Top + offsetY_),
          static_cast<float>(signX_ * place.Left + offsetX_)};
}

BrickPlace PlaceRule::reverted(BrickPlace place) const {
  // The offset comes off first; a sign of 1 or -1 then undoes itself.
  return {static_cast<float>(signY_ * (place.Top - offsetY_)),
          static_cast<float>(signX_ * (place.Left - offsetX_))};
}

PlaceRule PlaceRule::plus(const PlaceRule& shift) const {
  // Only the argument's offsets are used, so it must be a shift; this rule may be a mirror.
  return {signX_, offsetX_ + shift.offsetX_, signY_, offsetY_ + shift.offsetY_};
}

}  // namespace korvelin::editor
