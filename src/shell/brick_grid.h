// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <span>
#include <vector>

#include "game/sprite.h"
#include "render/twips.h"

namespace korvelin {

// Which bricks lie where on the canvas: each brick filed under the squares of the canvas its
// box covers, so that a small box finds the few bricks under it among tens of thousands.
class BrickGrid {
 public:
  // Files `bricks` (their order is their index) as drawn at `scale` on a canvas of `size`.
  void build(std::span<const Sprite> bricks, const TwipScale& scale, const QSize& size);
  // The indices of the bricks whose squares meet `rect`, in ascending order, each once: a
  // brick found may still miss `rect` itself.
  std::vector<std::uint16_t> near(const QRect& rect) const;

 private:
  // The squares' side in pixels: a brick covers a few of them at any usual scale.
  static constexpr int kSquare = 32;

  QRect squares(const QRectF& rect) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint32_t> starts_;  // where each square's bricks begin in `bricks_`
  std::vector<std::uint16_t> bricks_;  // square by square, row by row
};

}  // namespace korvelin
