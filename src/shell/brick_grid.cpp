// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/brick_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvelin {

void BrickGrid::build(std::span<const Sprite> bricks, const TwipScale& scale, const QSize& size) {
  columns_ = std::max(1, (size.width() + kSquare - 1) / kSquare);
  rows_ = std::max(1, (size.height() + kSquare - 1) / kSquare);
  std::vector<QRect> covered(bricks.size());
  starts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  // Counted first, then filed: two passes give one array without a vector per square.
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const Sprite& brick = bricks[i];
    // With the pixel round it that stretching may reach.
    covered[i] = squares(
        scale.rect(brick.Left, brick.Top, brick.Width, brick.Height).adjusted(-1, -1, 1, 1));
    for (int row = covered[i].top(); row <= covered[i].bottom(); ++row) {
      for (int column = covered[i].left(); column <= covered[i].right(); ++column)
        ++starts_[static_cast<std::size_t>(row * columns_ + column) + 1];
    }
  }
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  bricks_.resize(starts_.back());
  std::vector<std::uint32_t> filled(starts_.begin(), starts_.end() - 1);
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    for (int row = covered[i].top(); row <= covered[i].bottom(); ++row) {
      for (int column = covered[i].left(); column <= covered[i].right(); ++column)
        bricks_[filled[static_cast<std::size_t>(row * columns_ + column)]++] =
            static_cast<std::uint16_t>(i);
    }
  }
}

std::vector<std::uint16_t> BrickGrid::near(const QRect& rect) const {
  std::vector<std::uint16_t> found;
  if (rect.isEmpty() || starts_.empty())
    return found;
  const QRect covered = squares(QRectF(rect));
  for (int row = covered.top(); row <= covered.bottom(); ++row) {
    const auto first = starts_[static_cast<std::size_t>(row * columns_ + covered.left())];
    const auto last = starts_[static_cast<std::size_t>(row * columns_ + covered.right()) + 1];
    found.insert(found.end(), bricks_.begin() + first, bricks_.begin() + last);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// The squares `rect` touches; what lies beyond the canvas counts as its edge squares, however
// far beyond (a level may hold a brick a billion twips away).
QRect BrickGrid::squares(const QRectF& rect) const {
  const auto square = [](double pixels, int count) {
    return static_cast<int>(std::clamp(std::floor(pixels / kSquare), 0.0, count - 1.0));
  };
  return QRect(QPoint(square(rect.left(), columns_), square(rect.top(), rows_)),
               QPoint(square(rect.right(), columns_), square(rect.bottom(), rows_)));
}

}  // namespace korvelin
