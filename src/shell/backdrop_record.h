// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRegion>
#include <array>
#include <cstdint>
#include <vector>

#include "game/frm_morvane.h"
#include "render/twips.h"
#include "shell/brick_grid.h"

namespace korvelin {

// The pixels a sprite may touch: its box, and one pixel more on each side for the edges that
// stretching may round into.
QRect spriteArea(const TwipScale& scale, const Sprite& sprite);

// Everything the playfield shows behind the ball and the paddle (black, the line, the bricks
// and the life icons), as last drawn. No picture of it is kept, as the window's own backing
// store holds one already: when the ball or the paddle leaves a box, the box is drawn again
// from the few bricks under it, which a grid finds among any number of bricks. When the
// game's backdrop count moves, only what changed is reported: a brick knocked out costs its
// own box, whatever the brick count. The labels are not drawn here, as they lie over the ball
// and the paddle, but the area of a label that changed is reported, so that the view draws it
// again.
class BackdropRecord {
 public:
  // Brings the record in line with the game for a canvas of `size`; returns the canvas area
  // that changed (all of it after a resize or a new set of bricks).
  QRegion follow(const frmMorvane& game, const QSize& size);
  // Draws the backdrop as last followed within `area`.
  void draw(QPainter& painter, const QRegion& area) const;

 private:
  QRegion changedArea(const frmMorvane& game) const;
  void remember(const frmMorvane& game);

  QSize size_;
  TwipScale scale_;
  std::uint64_t drawnChanges_ = 0;
  // The backdrop as last followed, to draw it and to find what a change touched.
  std::vector<Sprite> bricks_;
  BrickGrid grid_;
  std::array<Sprite, 3> lives_;
  LineShape line_;
  std::array<Label, 7> labels_;
};

}  // namespace korvelin
