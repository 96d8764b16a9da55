// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvelin::editor {

// Where a brick lies: its top and left edges in twips.
struct BrickPlace {
  float Top;
  float Left;

  bool operator==(const BrickPlace&) const = default;
};

// True when the places are the same to the bit, so that even a negative zero comes back.
bool sameBits(BrickPlace a, BrickPlace b);

// How an edit moves bricks: each coordinate becomes sign * value + offset, worked out in double
// precision and kept in single precision, as the file reads it. A shift has sign 1, a mirror -1;
// the inverse rule takes a brick back, exactly for any brick on whole twips.
class PlaceRule {
 public:
  static PlaceRule shift(double dx, double dy);
  // About the vertical line at `axis`: the brick's right edge comes where its left edge was
  // mirrored to, so a row keeps its look.
  static PlaceRule mirrorLeftRight(double axis);
  static PlaceRule mirrorUpDown(double axis);

  BrickPlace applied(BrickPlace place) const;
  BrickPlace reverted(BrickPlace place) const;

  bool isShift() const { return signX_ == 1 && signY_ == 1; }
  bool movesNothing() const { return isShift() && offsetX_ == 0 && offsetY_ == 0; }
  // A shift followed by another shift, as one.
  PlaceRule plus(const PlaceRule& shift) const;

 private:
  PlaceRule(double signX, double offsetX, double signY, double offsetY)
      : signX_(signX), offsetX_(offsetX), signY_(signY), offsetY_(offsetY) {}

  double signX_, offsetX_, signY_, offsetY_;
};

}  // namespace korvelin::editor
