// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <span>

#include "game/design_state.h"
#include "render/label_captions.h"
#include "render/twips.h"

namespace korvelin {

// Draws the design screen through one twips-to-pixels scale. The game's view and the level
// editor's canvas both draw with it, so a level looks the same in both.
class PlayfieldPainter {
 public:
  PlayfieldPainter(QPainter& painter, const TwipScale& scale);

  // A sprite's picture stretched to its box; a hidden sprite draws nothing.
  void sprite(const Sprite& sprite);
  // The red line under the paddle.
  void line(const LineShape& line);
  // Bricks in the order given: the one drawn last lies on top.
  void bricks(std::span<const Sprite> bricks);
  // The status row, the pause hint and the "bye bye" banner.
  void labels(const MainWindowDesign& window);
  // Only the labels that may touch `area`: a label's text can run past its box sideways, so
  // its whole row counts, with half a line more above and below. `captions` keeps their
  // shaped text from one call to the next.
  void labels(const MainWindowDesign& window, const QRegion& area, LabelCaptions& captions);

 private:
  QPainter& painter_;
  TwipScale scale_;
};

}  // namespace korvelin
