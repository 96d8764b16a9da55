// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "editor/canvas_tool.h"
#include "game/playfield.h"
#include "levels/brick_picture.h"
#include "levels/level_limits.h"
#include "ui/colours.h"
#include "ui/playfield_painter.h"

namespace korvelin::editor {

namespace {

// Around the design screen, so that its edges show.
const QColor kMargin(40, 40, 48);
// Faint enough not to compete with the bricks, clear enough to aim by.
const QColor kReachOutline(150, 150, 170);
const QColor kOutOfReach(255, 255, 255, 22);
const QColor kRubberBand(0, 255, 255, 60);

QRectF brickRect(const BrickRecord& brick) {
  return {brick.Left, brick.Top, kBrickWidth, kBrickHeight};
}

}  // namespace

LevelCanvas::LevelCanvas(LevelDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setMinimumSize(400, 300);
  connect(&document_, &LevelDocument::bricksChanged, this, [this] {
    // A drag moves only the floating bricks, which their layer already shows.
    if (!floating_)
      invalidate();
  });
  connect(&document_, &LevelDocument::selectionChanged, this, &LevelCanvas::invalidate);
}

void LevelCanvas::setTool(CanvasTool* tool) {
  tool_ = tool;
  setCursor(tool_->cursor());
}

TwipScale LevelCanvas::scale() const {
  return TwipScale::fit(QSizeF(size()));
}

QPointF LevelCanvas::twipsAt(const QPointF& pixel) const {
  const TwipScale scale = this->scale();
  return (pixel - scale.origin) / scale.factor;
}

std::optional<std::size_t> LevelCanvas::brickAt(const QPointF& twips) const {
  const std::vector<BrickRecord>& bricks = document_.bricks();
  for (std::size_t i = bricks.size(); i-- > 0;) {
    if (brickRect(bricks[i]).contains(twips))
      return i;
  }
  return std::nullopt;
}

std::vector<std::size_t> LevelCanvas::bricksIn(const QRectF& twips) const {
  std::vector<std::size_t> indices;
  const std::vector<BrickRecord>& bricks = document_.bricks();
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (brickRect(bricks[i]).intersects(twips))
      indices.push_back(i);
  }
  return indices;
}

void LevelCanvas::beginFloating() {
  floating_ = true;
  floatingOffset_ = {};
  invalidate();
}

void LevelCanvas::setFloatingOffset(const QPointF& offset) {
  floatingOffset_ = offset;
  update();
}

void LevelCanvas::endFloating() {
  floating_ = false;
  invalidate();
}

void LevelCanvas::setRubberBand(const QRectF& twips) {
  rubberBand_ = twips;
  update();
}

void LevelCanvas::clearRubberBand() {
  rubberBand_.reset();
  update();
}

void LevelCanvas::invalidate() {
  layersValid_ = false;
  update();
}

QPixmap LevelCanvas::emptyLayer(const QColor& fill) const {
  QPixmap layer(size() * devicePixelRatio());
  layer.setDevicePixelRatio(devicePixelRatio());
  layer.fill(fill);
  return layer;
}

void LevelCanvas::drawBricks(QPainter& painter, const TwipScale& scale,
                             std::optional<bool> selected) const {
  const std::vector<BrickRecord>& bricks = document_.bricks();
  // Box[0] is the hidden template, as in the game, so a brick of an unusual colour code takes
  // its picture there too.
  std::vector<Sprite> Box{design_.Box.front()};
  Box.reserve(bricks.size() + 1);
  std::vector<QRectF> marks;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (selected && document_.isSelected(i) != *selected)
      continue;
    const BrickRecord& brick = bricks[i];
    Sprite sprite = Box.front();
    sprite.Visible = true;
    sprite.Top = brick.Top;
    sprite.Left = brick.Left;
    sprite.picture = brickPicture(brick.code, sprite.picture);
    Box.push_back(sprite);
    if (document_.isSelected(i))
      marks.push_back(scale.rect(brick.Left, brick.Top, kBrickWidth, kBrickHeight));
  }
  PlayfieldPainter(painter, scale).bricks(Box, static_cast<int>(Box.size()));
  painter.setPen(QPen(colours::kCyan, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRects(marks.data(), static_cast<int>(marks.size()));
}

void LevelCanvas::rebuildLayers() {
  const TwipScale scale = this->scale();
  base_ = emptyLayer(kMargin);
  QPainter painter(&base_);
  const QRectF screen = scale.rect(0, 0, kScreenWidth, kScreenHeight);
  painter.fillRect(screen, Qt::black);

  // Outside the reach of the ball the screen is tinted, inside a dashed outline marks the edge.
  const TwipsRect reach = reachableRegion();
  const QRectF reachRect =
      scale.rect(reach.left, reach.top, reach.right - reach.left, reach.bottom - reach.top);
  QPainterPath outside;
  outside.addRect(screen);
  outside.addRect(reachRect);
  painter.fillPath(outside, kOutOfReach);
  painter.setPen(QPen(kReachOutline, 1, Qt::DashLine));
  painter.drawRect(reachRect);

  PlayfieldPainter playfield(painter, scale);
  playfield.line(design_.Line1);
  drawBricks(painter, scale, floating_ ? std::optional(false) : std::nullopt);
  playfield.sprite(design_.life1);
  playfield.sprite(design_.life2);
  playfield.sprite(design_.life3);
  playfield.sprite(design_.imgPaletje);
  playfield.sprite(design_.imgBalletje);
  playfield.labels(design_);
  painter.end();

  floatingLayer_ = QPixmap();
  if (floating_) {
    floatingLayer_ = emptyLayer(Qt::transparent);
    QPainter floatingPainter(&floatingLayer_);
    drawBricks(floatingPainter, scale, true);
  }
  layersValid_ = true;
}

void LevelCanvas::paintEvent(QPaintEvent*) {
  if (!layersValid_)
    rebuildLayers();
  QPainter painter(this);
  painter.drawPixmap(0, 0, base_);
  const TwipScale scale = this->scale();
  if (floating_)
    painter.drawPixmap(
        QPointF(scale.pixels(floatingOffset_.x()), scale.pixels(floatingOffset_.y())),
        floatingLayer_);
  if (rubberBand_) {
    painter.setPen(QPen(colours::kCyan, 1));
    painter.setBrush(kRubberBand);
    const QRectF band = rubberBand_->normalized();
    painter.drawRect(scale.rect(band.left(), band.top(), band.width(), band.height()));
  }
}

void LevelCanvas::resizeEvent(QResizeEvent*) {
  layersValid_ = false;
}

void LevelCanvas::mousePressEvent(QMouseEvent* event) {
  if (tool_)
    tool_->mousePressed(event);
}

void LevelCanvas::mouseMoveEvent(QMouseEvent* event) {
  emit pointerMoved(twipsAt(event->position()));
  if (tool_)
    tool_->mouseMoved(event);
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (tool_)
    tool_->mouseReleased(event);
}

}  // namespace korvelin::editor
