// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backdrop_record.h"

#include <algorithm>
#include <cmath>

#include "render/playfield_painter.h"

namespace korvelin {

namespace {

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

bool sameBox(const Sprite& a, const Sprite& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

QRect spriteArea(const TwipScale& scale, const Sprite& sprite) {
  if (!sprite.Visible)
    return {};
  const QRectF drawn = scale.rect(sprite.Left, sprite.Top, sprite.Width, sprite.Height);
  // A level may put a brick anywhere; one this far off any screen is never seen, and its box
  // in whole pixels would not fit an int.
  constexpr double kReach = 1 << 24;
  if (std::abs(drawn.x()) > kReach || std::abs(drawn.y()) > kReach)
    return {};
  return drawn.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRegion BackdropRecord::follow(const frmMorvane& game, const QSize& size) {
  if (size.isEmpty())
    return {};
  if (size != size_) {
    size_ = size;
    scale_ = TwipScale::fit(size);
    bricks_.clear();
    remember(game);
    return QRect(QPoint(0, 0), size);
  }
  if (game.backdropChanges() == drawnChanges_)
    return {};
  const QRegion area = changedArea(game);
  remember(game);
  return area;
}

QRegion BackdropRecord::changedArea(const frmMorvane& game) const {
  const QRect all(QPoint(0, 0), size_);
  const std::span<const Sprite> bricks = drawnBricks(game);
  const MainWindowDesign& window = game.window;
  if (bricks.size() != bricks_.size() || !(window.Line1 == line_) ||
      !(window.lblEinde == labels_.back())) {
    return all;
  }
  QRegion area;
  for (std::size_t i = 0; i < bricks_.size(); ++i) {
    if (bricks[i] == bricks_[i])
      continue;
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
    for (const Label& label : {labels[i], labels_[i]}) {
      const QRectF box = scale_.rect(label.Left, label.Top, label.Width, label.Height);
      const double room = box.height() / 2;
      area += QRectF(0, box.top() - room, all.width(), box.height() + 2 * room).toAlignedRect();
    }
  }
  return area & all;
}

void BackdropRecord::draw(QPainter& painter, const QRegion& area) const {
  PlayfieldPainter playfield(painter, scale_);
  // Box by box, each with the bricks under it alone: the boxes of a region never overlap, so
  // every pixel is drawn once, as a drawing of the whole would draw it.
  for (const QRect& box : area) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, Qt::black);
    playfield.line(line_);
    for (const std::uint16_t index : grid_.near(box)) {
      const Sprite& brick = bricks_[index];
      if (brick.Visible && spriteArea(scale_, brick).intersects(box))
        playfield.sprite(brick);
    }
    for (const Sprite& life : lives_) {
      if (spriteArea(scale_, life).intersects(box))
        playfield.sprite(life);
    }
    painter.restore();
  }
}

void BackdropRecord::remember(const frmMorvane& game) {
  const std::span<const Sprite> bricks = drawnBricks(game);
  // A brick knocked out only hides: the grid holds as long as no brick moved.
  const bool moved = bricks.size() != bricks_.size() ||
                     !std::equal(bricks.begin(), bricks.end(), bricks_.begin(), sameBox);
  bricks_.assign(bricks.begin(), bricks.end());
  if (moved)
    grid_.build(bricks_, scale_, size_);
  lives_ = livesOf(game.window);
  line_ = game.window.Line1;
  labels_ = labelsOf(game.window);
  drawnChanges_ = game.backdropChanges();
}

}  // namespace korvelin
