// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/placement.h"

#include <cmath>

#include "game/playfield.h"

namespace korvelin::editor {

namespace {

// Turns a wanted position into a brick edge on the grid, or on whole twips when placing freely.
// Both axes share this rounding, each with its own step and origin. A step below 1 also gives
// whole twips, which avoids dividing by zero.
float snapped(double twips, int step, double origin, bool free) {
  if (free || step < 1)
    return static_cast<float>(std::round(twips));
  // With origin 495 and step 480, 1000 is 1.05 steps along, rounds to 1 and gives 975.
  return static_cast<float>(origin + std::round((twips - origin) / step) * step);
}

}  // namespace

float snappedLeft(double twips, const Placement& placement) {
  return snapped(twips, placement.across, placement.origin.Left, placement.free);
}

float snappedTop(double twips, const Placement& placement) {
  return snapped(twips, placement.down, placement.origin.Top, placement.free);
}

BrickPlace placeCentredOn(const QPointF& twips, const Placement& placement) {
  return {snappedTop(twips.y() - kBrickHeight / 2, placement),
          snappedLeft(twips.x() - kBrickWidth / 2, placement)};
}

}  // namespace korvelin::editor
