// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "editor/canvas_tool.h"
#include "editor_model/symmetry.h"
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
const QColor kGridLine(255, 255, 255, 26);
const QColor kGridSlot(255, 255, 255, 40);
// A ghost is plainly not a brick yet, and plainly the colour it will be.
constexpr double kGhostOpacity = 0.55;
// The middle across is what a symmetric level turns on; it stands out from the grid.
const QColor kMiddleAcross(255, 120, 220, 150);
const QColor kMiddleSymmetric(255, 120, 220, 255);
const QColor kMiddleDown(255, 120, 220, 70);
// A grid line closer than this to the next is left out, with every other one, and so on.
constexpr double kLeastGridPixels = 8;
// One notch of the wheel zooms by a quarter.
constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120;

QRectF brickRect(const BrickRecord& brick) {
  return {brick.Left, brick.Top, kBrickWidth, kBrickHeight};
}

// The outline of a selected brick, drawn once for the size bricks have at this scale and then
// copied, many times faster than stroking thousands of outlines.
QPixmap selectionMark(const QSizeF& box, qreal devicePixelRatio) {
  const QSize size = box.toSize();
  QPixmap mark(size * devicePixelRatio);
  mark.setDevicePixelRatio(devicePixelRatio);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setPen(QPen(colours::kCyan, 2));
  painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
  return mark;
}

}  // namespace

LevelCanvas::LevelCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setMinimumSize(400, 300);
}

void LevelCanvas::setDocument(LevelDocument* document) {
  disconnect(bricksConnection_);
  disconnect(selectionConnection_);
  document_ = document;
  if (document_) {
    bricksConnection_ = connect(document_, &LevelDocument::bricksChanged, this, [this] {
      documentChanged_ = true;
      update();
    });
    selectionConnection_ =
        connect(document_, &LevelDocument::selectionChanged, this, &LevelCanvas::invalidate);
  }
  invalidate();
}

void LevelCanvas::setTool(CanvasTool* tool) {
  tool_ = tool;
  updateCursor();
  update();
}

TwipScale LevelCanvas::scale() const {
  return view_.scale(QSizeF(size()));
}

QPointF LevelCanvas::twipsAt(const QPointF& pixel) const {
  const TwipScale scale = this->scale();
  return (pixel - scale.origin) / scale.factor;
}

std::optional<QPointF> LevelCanvas::pointerTwips() const {
  const QPoint pixel = mapFromGlobal(QCursor::pos());
  if (!rect().contains(pixel))
    return std::nullopt;
  return twipsAt(pixel);
}

std::optional<std::size_t> LevelCanvas::brickAt(const QPointF& twips) const {
  if (!document_)
    return std::nullopt;
  const std::vector<BrickRecord>& bricks = document_->bricks();
  for (std::size_t i = bricks.size(); i-- > 0;) {
    if (brickRect(bricks[i]).contains(twips))
      return i;
  }
  return std::nullopt;
}

std::vector<std::size_t> LevelCanvas::bricksIn(const QRectF& twips) const {
  std::vector<std::size_t> indices;
  if (!document_)
    return indices;
  const std::vector<BrickRecord>& bricks = document_->bricks();
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (brickRect(bricks[i]).intersects(twips))
      indices.push_back(i);
  }
  return indices;
}

void LevelCanvas::zoomIn() {
  view_.zoomBy(kZoomStep, rect().center(), QSizeF(size()));
  viewMoved();
}

void LevelCanvas::zoomOut() {
  view_.zoomBy(1 / kZoomStep, rect().center(), QSizeF(size()));
  viewMoved();
}

void LevelCanvas::fitView() {
  view_.fit();
  viewMoved();
}

bool LevelCanvas::showBrick(std::size_t index) {
  if (!document_ || index >= document_->size())
    return false;
  const bool shown = view_.show(brickRect(document_->bricks()[index]), QSizeF(size()));
  viewMoved();
  return shown;
}

void LevelCanvas::setGridShown(bool shown) {
  gridShown_ = shown;
  redrawField();
}

void LevelCanvas::setSymmetry(Symmetry symmetry) {
  symmetry_ = symmetry;
  redrawField();
}

void LevelCanvas::setGrid(QPointF step, BrickPlace origin) {
  gridStep_ = step;
  gridOrigin_ = origin;
  redrawField();
}

std::vector<BrickRecord> LevelCanvas::ghost() const {
  if (!tool_ || !pointer_ || panning())
    return {};
  return tool_->ghost(*pointer_);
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

void LevelCanvas::redrawField() {
  fieldValid_ = false;
  invalidate();
}

void LevelCanvas::viewMoved() {
  redrawField();
  emit zoomChanged(view_.zoom());
}

QPixmap LevelCanvas::emptyLayer(const QColor& fill) const {
  QPixmap layer(size() * devicePixelRatio());
  layer.setDevicePixelRatio(devicePixelRatio());
  layer.fill(fill);
  return layer;
}

void LevelCanvas::drawField(QPainter& painter, const TwipScale& scale) const {
  const QRectF screen = scale.rect(0, 0, kScreenWidth, kScreenHeight);
  painter.fillRect(screen.intersected(rect()), Qt::black);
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
  if (gridShown_)
    drawGrid(painter, scale);
}

void LevelCanvas::drawGrid(QPainter& painter, const TwipScale& scale) const {
  const QRectF screen = scale.rect(0, 0, kScreenWidth, kScreenHeight).intersected(rect());
  if (screen.isEmpty())
    return;
  // Every line stays on the grid the bricks snap to, however far out the canvas is zoomed.
  QPointF step(std::max(gridStep_.x(), 1.0), std::max(gridStep_.y(), 1.0));
  while (scale.pixels(step.x()) < kLeastGridPixels) step.rx() *= 2;
  while (scale.pixels(step.y()) < kLeastGridPixels) step.ry() *= 2;
  const QPointF from = (screen.topLeft() - scale.origin) / scale.factor;
  const QPointF to = (screen.bottomRight() - scale.origin) / scale.factor;
  const auto firstOnGrid = [](double least, double origin, double step) {
    return origin + std::ceil((least - origin) / step) * step;
  };
  if (step.x() >= kBrickWidth && step.y() >= kBrickHeight) {
    // Bricks apart: each place a brick snaps to, outlined, so the gaps show as the level's own.
    painter.setPen(QPen(kGridSlot, 0));
    painter.setBrush(Qt::NoBrush);
    for (double y = firstOnGrid(from.y() - kBrickHeight, gridOrigin_.Top, step.y()); y <= to.y();
         y += step.y()) {
      for (double x = firstOnGrid(from.x() - kBrickWidth, gridOrigin_.Left, step.x()); x <= to.x();
           x += step.x()) {
        const QRectF slot = scale.rect(x, y, kBrickWidth, kBrickHeight);
        painter.drawRect(QRectF(std::round(slot.left()), std::round(slot.top()),
                                std::round(slot.width()) - 1, std::round(slot.height()) - 1));
      }
    }
  } else {
    // A finer grid: a line on each Left and each Top a brick's corner snaps to. One-pixel bars
    // rather than lines: filled, they cost next to nothing at any zoom.
    for (double x = firstOnGrid(from.x(), gridOrigin_.Left, step.x()); x <= to.x(); x += step.x()) {
      painter.fillRect(QRectF(std::round(scale.point(x, 0).x()), screen.top(), 1, screen.height()),
                       kGridLine);
    }
    for (double y = firstOnGrid(from.y(), gridOrigin_.Top, step.y()); y <= to.y(); y += step.y()) {
      painter.fillRect(QRectF(screen.left(), std::round(scale.point(0, y).y()), screen.width(), 1),
                       kGridLine);
    }
  }
  const double middleX = scale.point(kMiddleX, 0).x();
  const double middleY = scale.point(0, kMiddleY).y();
  painter.setPen(QPen(kMiddleDown, 0, Qt::DashLine));
  painter.drawLine(QLineF(screen.left(), middleY, screen.right(), middleY));
  painter.setPen(QPen(symmetry_.leftRight ? kMiddleSymmetric : kMiddleAcross, 0, Qt::DashLine));
  painter.drawLine(QLineF(middleX, screen.top(), middleX, screen.bottom()));
  // Symmetric drawing turns on this line: it is drawn stronger then.
  if (symmetry_.leftRight)
    painter.drawLine(QLineF(middleX + 1, screen.top(), middleX + 1, screen.bottom()));
  // The axis top to bottom shows only while drawing turns on it.
  if (symmetry_.upDown) {
    const double axisY = scale.point(0, kAxisY).y();
    painter.setPen(QPen(kMiddleSymmetric, 0, Qt::DashLine));
    painter.drawLine(QLineF(screen.left(), axisY, screen.right(), axisY));
    painter.drawLine(QLineF(screen.left(), axisY + 1, screen.right(), axisY + 1));
  }
}

bool LevelCanvas::drawBricks(QPainter& painter, const TwipScale& scale, bool selected) const {
  if (!document_)
    return true;
  const std::vector<BrickRecord>& bricks = document_->bricks();
  const QRectF canvas = rect();
  bool whole = true;
  std::vector<Sprite> sprites;
  std::vector<QPoint> marks;
  // A stack of bricks on one place needs its outline once.
  std::unordered_set<std::uint64_t> marked;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (document_->isSelected(i) != selected)
      continue;
    const BrickRecord& brick = bricks[i];
    const QRectF box = scale.rect(brick.Left, brick.Top, kBrickWidth, kBrickHeight);
    if (!canvas.intersects(box)) {
      // A brick that may come into view when the selection is shifted was not drawn.
      whole = whole && !selected;
      continue;
    }
    // From the game's hidden template, so a brick of an unusual colour code looks as in play.
    sprites.push_back(brickSprite(brick, design_.Box.front()));
    if (selected) {
      const QPoint corner = box.topLeft().toPoint();
      if (marked.insert(std::uint64_t{std::uint32_t(corner.x())} << 32 | std::uint32_t(corner.y()))
              .second)
        marks.push_back(corner);
      whole = whole && canvas.contains(box);
    }
  }
  PlayfieldPainter(painter, scale).bricks(sprites);
  if (!marks.empty()) {
    const QPixmap mark =
        selectionMark(scale.rect(0, 0, kBrickWidth, kBrickHeight).size(), devicePixelRatio());
    for (const QPoint& corner : marks) painter.drawPixmap(corner, mark);
  }
  return whole;
}

void LevelCanvas::drawGhost(QPainter& painter, const TwipScale& scale) const {
  const std::vector<BrickRecord> bricks = ghost();
  if (bricks.empty())
    return;
  std::vector<Sprite> sprites;
  for (const BrickRecord& brick : bricks)
    sprites.push_back(brickSprite(brick, design_.Box.front()));
  painter.setOpacity(kGhostOpacity);
  PlayfieldPainter(painter, scale).bricks(sprites);
  painter.setOpacity(1);
}

void LevelCanvas::drawFieldLayers(const TwipScale& scale) {
  under_ = emptyLayer(kMargin);
  QPainter painter(&under_);
  drawField(painter, scale);
  PlayfieldPainter(painter, scale).line(design_.Line1);
  painter.end();

  over_ = emptyLayer(Qt::transparent);
  painter.begin(&over_);
  PlayfieldPainter playfield(painter, scale);
  playfield.sprite(design_.life1);
  playfield.sprite(design_.life2);
  playfield.sprite(design_.life3);
  playfield.sprite(design_.imgPaletje);
  playfield.sprite(design_.imgBalletje);
  LabelCaptions captions;
  playfield.labels(design_, QRegion(rect()), captions);
  fieldValid_ = true;
}

void LevelCanvas::rebuildLayers() {
  const TwipScale scale = this->scale();
  if (!fieldValid_)
    drawFieldLayers(scale);
  // The bricks lie between the field and what the game draws over them, as in play.
  base_ = under_;
  QPainter painter(&base_);
  drawBricks(painter, scale, false);
  painter.drawPixmap(0, 0, over_);
  painter.end();

  selectionLayer_ = emptyLayer(Qt::transparent);
  QPainter selectionPainter(&selectionLayer_);
  selectionWhole_ = drawBricks(selectionPainter, scale, true);

  drawnBricks_ = document_ ? document_->bricks() : std::vector<BrickRecord>();
  drawnSelection_.resize(drawnBricks_.size());
  for (std::size_t i = 0; i < drawnBricks_.size(); ++i)
    drawnSelection_[i] = document_->isSelected(i);
  shift_ = {};
  layersValid_ = true;
  documentChanged_ = false;
  ++brickDrawings_;
}

std::optional<QPointF> LevelCanvas::selectionShift() const {
  // Far below a pixel at any window size.
  constexpr double kSameShift = 0.5;
  const std::vector<BrickRecord>& bricks = document_->bricks();
  if (bricks.size() != drawnBricks_.size())
    return std::nullopt;
  std::optional<QPointF> shift;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const BrickRecord& now = bricks[i];
    const BrickRecord& drawn = drawnBricks_[i];
    const bool selected = document_->isSelected(i);
    if (selected != (drawnSelection_[i] != 0) || now.code != drawn.code)
      return std::nullopt;
    const QPointF moved(double{now.Left} - drawn.Left, double{now.Top} - drawn.Top);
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
  if (layersValid_ && documentChanged_ && document_) {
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
  drawGhost(painter, scale);
  if (rubberBand_) {
    painter.setPen(QPen(colours::kCyan, 1));
    painter.setBrush(kRubberBand);
    const QRectF band = rubberBand_->normalized();
    painter.drawRect(scale.rect(band.left(), band.top(), band.width(), band.height()));
  }
}

void LevelCanvas::resizeEvent(QResizeEvent*) {
  fieldValid_ = false;
  layersValid_ = false;
}

void LevelCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_)) {
    panFrom_ = event->position();
    updateCursor();
    return;
  }
  if (tool_ && !panning())
    tool_->mousePressed(event);
}

void LevelCanvas::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = twipsAt(event->position());
  emit pointerMoved(*pointer_);
  // The ghost follows the pointer.
  update();
  if (panning()) {
    view_.panBy(event->position() - *panFrom_, QSizeF(size()));
    panFrom_ = event->position();
    viewMoved();
    return;
  }
  if (tool_)
    tool_->mouseMoved(event);
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (panning()) {
    if (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) {
      panFrom_.reset();
      updateCursor();
    }
    return;
  }
  if (tool_)
    tool_->mouseReleased(event);
}

void LevelCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF notches = QPointF(event->angleDelta()) / kWheelNotch;
  if (event->modifiers() & Qt::ControlModifier) {
    view_.zoomBy(std::pow(kZoomStep, notches.y() + notches.x()), event->position(), QSizeF(size()));
  } else {
    // A notch pans by a tenth of the canvas; with Shift, up and down pan sideways.
    QPointF pan(notches.x() * width() / 10, notches.y() * height() / 10);
    if (event->modifiers() & Qt::ShiftModifier && notches.x() == 0)
      pan = QPointF(notches.y() * width() / 10, 0);
    view_.panBy(pan, QSizeF(size()));
  }
  viewMoved();
  event->accept();
}

void LevelCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    spaceHeld_ = true;
    updateCursor();
    return;
  }
  if (tool_)
    tool_->keyPressed(event);
  if (!event->isAccepted())
    QWidget::keyPressEvent(event);
}

void LevelCanvas::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    spaceHeld_ = false;
    panFrom_.reset();
    updateCursor();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void LevelCanvas::leaveEvent(QEvent* event) {
  pointer_.reset();
  update();
  QWidget::leaveEvent(event);
}

void LevelCanvas::focusOutEvent(QFocusEvent* event) {
  spaceHeld_ = false;
  updateCursor();
  QWidget::focusOutEvent(event);
}

void LevelCanvas::updateCursor() {
  if (panning())
    setCursor(Qt::ClosedHandCursor);
  else if (spaceHeld_)
    setCursor(Qt::OpenHandCursor);
  else if (tool_)
    setCursor(tool_->cursor());
}

}  // namespace korvelin::editor
