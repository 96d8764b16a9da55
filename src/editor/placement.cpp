// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/placement.h"

#include <cmath>

namespace korvelin::editor {

float snapped(double twips, int grid, bool free) {
  const double step = free || grid < 1 ? 1 : grid;
  return static_cast<float>(std::round(twips / step) * step);
}

}  // namespace korvelin::editor
