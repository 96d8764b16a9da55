// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include "editor_model/place_rule.h"
#include "editor_model/symmetry.h"

namespace korvelin::editor {

// The largest step of the grid: ten places of the game's own, enough for bricks every other
// place or further apart.
inline constexpr int kMostGridStep = 4800;

// What the author has chosen for new and moved bricks.
struct Placement {
  double colourCode = 1;  // 1 violet, 2 green, 3 yellow, 4 red
  // The grid of the game's own levels: a brick every 480 twips across and every 270 down (30
  // twips beside it, 45 below it), through Top 480, Left 495, where their first row begins. Left
  // 495 mirrors to 11055, so the grid is symmetric about the playfield's middle.
  int across = 480;
  int down = 270;
  BrickPlace origin{480, 495};
  bool free = false;  // on whole twips instead of the grid
  Symmetry symmetry;  // every brick placed or moved takes its mirror images with it

  // The distance from one painted brick to the next, across and down: one step of the grid.
  QPointF pitch() const { return {double(across), double(down)}; }
};

// A Left or a Top on the grid, or on whole twips when placing freely.
float snappedLeft(double twips, const Placement& placement);
float snappedTop(double twips, const Placement& placement);

// The place of a brick centred on a point, snapped.
BrickPlace placeCentredOn(const QPointF& twips, const Placement& placement);

}  // namespace korvelin::editor
