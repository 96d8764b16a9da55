// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/placement.h"

#include <cmath>

#include "game/playfield.h"

namespace korvelin::editor {

QPointF Placement::pitch() const {
  return {kBrickWidth + gap, kBrickHeight + gap};
}

float snapped(double twips, const Placement& placement) {
  const double step = placement.free || placement.grid < 1 ? 1 : placement.grid;
  return static_cast<float>(std::round(twips / step) * step);
}

BrickPlace placeCentredOn(const QPointF& twips, const Placement& placement) {
  return {snapped(twips.y() - kBrickHeight / 2, placement),
          snapped(twips.x() - kBrickWidth / 2, placement)};
}

}  // namespace korvelin::editor
