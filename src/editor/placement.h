// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvelin::editor {

// What the author has chosen for new and moved bricks.
struct Placement {
  double colourCode = 1;  // 1 violet, 2 green, 3 yellow, 4 red
  // 75 twips: five pixels of the original screen, fine enough for any pattern, coarse enough
  // to line bricks up by hand.
  int grid = 75;
};

// A coordinate on the grid, or on whole twips when placing freely.
float snapped(double twips, int grid, bool free);

}  // namespace korvelin::editor
