// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include "editor_model/place_rule.h"

namespace korvelin::editor {

// What the author has chosen for new and moved bricks.
struct Placement {
  double colourCode = 1;  // 1 violet, 2 green, 3 yellow, 4 red
  // 75 twips: five pixels of the original screen, fine enough for any pattern, coarse enough
  // to line bricks up by hand.
  int grid = 75;
  // 30 twips between painted bricks, as the game's own levels leave: a row of 25 fits the
  // screen.
  int gap = 30;
  bool free = false;       // on whole twips instead of the grid
  bool symmetric = false;  // every brick placed or moved takes its mirror image with it

  // The distance from one painted brick to the next, across and down.
  QPointF pitch() const;
};

// A coordinate on the grid, or on whole twips when placing freely.
float snapped(double twips, const Placement& placement);

// The place of a brick centred on a point, snapped.
BrickPlace placeCentredOn(const QPointF& twips, const Placement& placement);

}  // namespace korvelin::editor
