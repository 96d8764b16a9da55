// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <array>
#include <cstdint>
#include <vector>

#include "game/frm_morvane.h"
#include "render/twips.h"

namespace korvelin {

// The pixels a sprite may touch: its box, and one pixel more on each side for the edges that
// stretching may round into.
QRect spriteArea(const TwipScale& scale, const Sprite& sprite);

// Everything the playfield shows behind the ball and the paddle (black, the line, the bricks
// and the life icons), drawn once and kept. When the game's backdrop count moves, only what
// changed is drawn again: a brick knocked out costs its own box, whatever the brick count.
// The labels are not kept here, as they lie over the ball and the paddle, but the area of a
// label that changed is reported, so that the view draws it again.
class BackdropCache {
 public:
  // Brings the picture in line with the game for a canvas of `size` logical pixels at
  // `pixelRatio`; returns the canvas area that changed (all of it after a resize or a new
  // set of bricks).
  QRegion follow(const frmMorvane& game, const QSize& size, qreal pixelRatio);
  const QImage& image() const { return image_; }

 private:
  QRegion changedArea(const frmMorvane& game) const;
  void drawAll(const frmMorvane& game);
  void drawArea(const frmMorvane& game, const QRegion& area);
  void remember(const frmMorvane& game);

  QImage image_;
  TwipScale scale_;
  std::uint64_t drawnChanges_ = 0;
  // The backdrop as last drawn, to find what a change touched.
  std::vector<Sprite> bricks_;
  std::array<Sprite, 3> lives_;
  LineShape line_;
  std::array<Label, 7> labels_;
};

}  // namespace korvelin
