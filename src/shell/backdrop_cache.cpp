// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backdrop_cache.h"

#include <QPainter>
#include <algorithm>

#include "render/playfield_painter.h"

namespace korvelin {

namespace {

// Past this many changed bricks one drawing of them all is cheaper than many small ones.
constexpr std::size_t kMostBricksRedrawn = 64;

// Keeps an image of the backdrop together with a copy of the game state it was drawn from. follow
// draws everything for a new size or pixel ratio, returns at once while the game's change count
// stands still, and otherwise has changedArea compare the copy with the game. drawAll or drawArea
// then paints, and both end in remember, which overwrites the copy. The changed area therefore has
// to be worked out before anything is drawn, or the old places would be lost.
std::array<Sprite, 3> livesOf(const MainWindowDesign& window) {
  return {window.life1, window.life2, window.life3};
}

std::array<Label, 7> labelsOf(const MainWindowDesign& window) {
  return {window.Label1,   window.lblKansen, window.Label2,  window.Label3,
          window.lblScore, window.lblPauze,  window.lblEinde};
}

std::span<const Sprite> drawnBricks(const frmMorvane& game) {
  return bricksInPlay(game.window.Box, game.state.NextBox);
}

}  // namespace

QRect spriteArea(const TwipScale& scale, const Sprite& sprite) {
  // A hidden sprite has an empty area, so for a brick just knocked out only its old place is drawn
  // again.
  if (!sprite.Visible)
    return {};
  return scale.rect(sprite.Left, sprite.Top, sprite.Width, sprite.Height)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

QRegion BackdropCache::follow(const frmMorvane& game, const QSize& size, qreal pixelRatio) {
  if (size.isEmpty())
    return {};
  const QSize pixels = size * pixelRatio;
  if (image_.size() != pixels || image_.devicePixelRatio() != pixelRatio) {
    // Three bytes a pixel hold the same colours as four, and keep the game a screenful lighter.
    image_ = QImage(pixels, QImage::Format_RGB888);
    // The image is sized in device pixels, while the scale and the areas count logical ones; with
    // the ratio set, QPainter converts between them.
    image_.setDevicePixelRatio(pixelRatio);
    scale_ = TwipScale::fit(size);
    drawAll(game);
    return QRect(QPoint(0, 0), size);
  }
  if (game.backdropChanges() == drawnChanges_)
    return {};
  const QRegion area = changedArea(game);
  if (area.boundingRect() == image_.rect()) {
    drawAll(game);
  } else {
    drawArea(game, area);
  }
  return area;
}

QRegion BackdropCache::changedArea(const frmMorvane& game) const {
  const QRect all(QPoint(0, 0), image_.deviceIndependentSize().toSize());
  const std::span<const Sprite> bricks = drawnBricks(game);
  const MainWindowDesign& window = game.window;
  // The bricks are compared by index below, so lists of different lengths cannot be paired and the
  // whole canvas counts as changed.
  if (bricks.size() != bricks_.size() || !(window.Line1 == line_) ||
      !(window.lblEinde == labels_.back())) {
    return all;
  }
  QRegion area;
  std::size_t changed = 0;
  for (std::size_t i = 0; i < bricks_.size(); ++i) {
    if (bricks[i] == bricks_[i])
      continue;
    if (++changed > kMostBricksRedrawn)
      return all;
    // Both places count: the old one has to be cleared and the new one drawn.
    area += spriteArea(scale_, bricks_[i]);
    area += spriteArea(scale_, bricks[i]);
  }
  const auto lives = livesOf(window);
  for (std::size_t i = 0; i < lives.size(); ++i) {
    if (!(lives[i] == lives_[i]))
      area += spriteArea(scale_, lives_[i]) | spriteArea(scale_, lives[i]);
  }
  // A label's text may run past its box, so its whole row is drawn again, as the painter
  // draws labels by rows.
  const auto labels = labelsOf(window);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i] == labels_[i])
      continue;
    // The old and the new row both count, in case the label moved. A box 20 high with its top at
    // 100 has a room of 10 and gives the row from 90 to 130.
    for (const Label& label : {labels[i], labels_[i]}) {
      const QRectF box = scale_.rect(label.Left, label.Top, label.Width, label.Height);
      const double room = box.height() / 2;
      area += QRectF(0, box.top() - room, all.width(), box.height() + 2 * room).toAlignedRect();
    }
  }
  // Sprites and rows may reach past the canvas; only the part on it is reported.
  return area & all;
}

void BackdropCache::drawAll(const frmMorvane& game) {
  image_.fill(Qt::black);
  QPainter painter(&image_);
  PlayfieldPainter playfield(painter, scale_);
  playfield.line(game.window.Line1);
  playfield.bricks(drawnBricks(game));
  for (const Sprite& life : livesOf(game.window)) playfield.sprite(life);
  remember(game);
}

void BackdropCache::drawArea(const frmMorvane& game, const QRegion& area) {
  QPainter painter(&image_);
  // The fill and the brick test below use the bounding rectangle, which may also span unchanged
  // parts between two changed boxes. The clip keeps those pixels as they were.
  painter.setClipRegion(area);
  const QRect bounds = area.boundingRect();
  painter.fillRect(bounds, Qt::black);
  PlayfieldPainter playfield(painter, scale_);
  playfield.line(game.window.Line1);
  // Unchanged bricks in the area are drawn too, as the fill wiped them, and in the same order as
  // in drawAll, so overlapping bricks stack alike.
  for (const Sprite& brick : drawnBricks(game)) {
    if (brick.Visible && spriteArea(scale_, brick).intersects(bounds))
      playfield.sprite(brick);
  }
  for (const Sprite& life : livesOf(game.window)) playfield.sprite(life);
  remember(game);
}

void BackdropCache::remember(const frmMorvane& game) {
  const std::span<const Sprite> bricks = drawnBricks(game);
  bricks_.assign(bricks.begin(), bricks.end());
  lives_ = livesOf(game.window);
  line_ = game.window.Line1;
  labels_ = labelsOf(game.window);
  drawnChanges_ = game.backdropChanges();
}

}  // namespace korvelin
