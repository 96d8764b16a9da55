// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "editor/canvas_tool.h"
#include "game/playfield.h"
#include "levels/brick_sprite.h"
#include "levels/level_limits.h"
#include "render/colours.h"
#include "render/playfield_painter.h"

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
    documentChanged_ = true;
    update();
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

bool LevelCanvas::drawBricks(QPainter& painter, const TwipScale& scale, bool selected) const {
  const std::vector<BrickRecord>& bricks = document_.bricks();
  const QRectF widget = rect();
  bool whole = true;
  std::vector<Sprite> sprites;
  sprites.reserve(bricks.size());
  std::vector<QRectF> marks;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (document_.isSelected(i) != selected)
      continue;
    const BrickRecord& brick = bricks[i];
    // From the game's hidden template, so a brick of an unusual colour code looks as in play.
    sprites.push_back(brickSprite(brick, design_.Box.front()));
    if (selected) {
      const QRectF box = scale.rect(brick.Left, brick.Top, kBrickWidth, kBrickHeight);
      marks.push_back(box);
      whole = whole && widget.contains(box);
    }
  }
  PlayfieldPainter(painter, scale).bricks(sprites);
  painter.setPen(QPen(colours::kCyan, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRects(marks.data(), static_cast<int>(marks.size()));
  return whole;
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
  drawBricks(painter, scale, false);
  playfield.sprite(design_.life1);
  playfield.sprite(design_.life2);
  playfield.sprite(design_.life3);
  playfield.sprite(design_.imgPaletje);
  playfield.sprite(design_.imgBalletje);
  playfield.labels(design_);
  painter.end();

  selectionLayer_ = emptyLayer(Qt::transparent);
  QPainter selectionPainter(&selectionLayer_);
  selectionWhole_ = drawBricks(selectionPainter, scale, true);

  drawnBricks_ = document_.bricks();
  drawnSelection_.resize(drawnBricks_.size());
  for (std::size_t i = 0; i < drawnBricks_.size(); ++i)
    drawnSelection_[i] = document_.isSelected(i);
  shift_ = {};
  layersValid_ = true;
  documentChanged_ = false;
  ++brickDrawings_;
}

std::optional<QPointF> LevelCanvas::selectionShift() const {
  // Far below a pixel at any window size.
  constexpr double kSameShift = 0.5;
  const std::vector<BrickRecord>& bricks = document_.bricks();
  if (bricks.size() != drawnBricks_.size())
    return std::nullopt;
  std::optional<QPointF> shift;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const BrickRecord& now = bricks[i];
    const BrickRecord& drawn = drawnBricks_[i];
    const bool selected = document_.isSelected(i);
    if (selected != (drawnSelection_[i] != 0) || now.code != drawn.code)
      return std::nullopt;
    const QPointF moved(now.Left - drawn.Left, now.Top - drawn.Top);
    if (!selected) {
      if (!moved.isNull())
        return std::nullopt;
      continue;
    }
    if (!shift)
      shift = moved;
    else if (std::abs(moved.x() - shift->x()) > kSameShift ||
             std::abs(moved.y() - shift->y()) > kSameShift)
      return std::nullopt;
  }
  if (!shift)
    return QPointF();
  // Parts cut off at the edge when the layer was drawn must not come into view empty.
  if (!selectionWhole_ && !shift->isNull())
    return std::nullopt;
  return shift;
}

void LevelCanvas::paintEvent(QPaintEvent*) {
  if (layersValid_ && documentChanged_) {
    const std::optional<QPointF> shift = selectionShift();
    if (shift) {
      shift_ = *shift;
      documentChanged_ = false;
    } else {
      layersValid_ = false;
    }
  }
  if (!layersValid_)
    rebuildLayers();
  QPainter painter(this);
  painter.drawPixmap(0, 0, base_);
  const TwipScale scale = this->scale();
  painter.drawPixmap(QPointF(scale.pixels(shift_.x()), scale.pixels(shift_.y())), selectionLayer_);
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

void LevelCanvas::keyPressEvent(QKeyEvent* event) {
  if (tool_)
    tool_->keyPressed(event);
  if (!event->isAccepted())
    QWidget::keyPressEvent(event);
}

}  // namespace korvelin::editor
