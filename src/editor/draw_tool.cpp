// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/draw_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/playfield.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Far enough for any stroke across the canvas at its closest zoom; it keeps a wild pointer from
// painting for ever.
constexpr int kMostCellsAStep = 1000;

}  // namespace

QString DrawTool::name() const {
  return _("Draw");
}

QString DrawTool::statusText() const {
  return _(
      "Draw: a click puts down a brick, dragging draws a row or column or moves a brick; Escape "
      "breaks off.");
}

// A press on a brick hands the whole gesture to drag_; a press elsewhere starts a stroke. Other
// buttons, or a canvas without a document, leave the gesture as it was.
void DrawTool::mousePressed(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !context_.canvas.document())
    return;
  const QPointF twips = context_.canvas.twipsAt(event->position());
  if (const std::optional<std::size_t> hit = context_.canvas.brickAt(twips)) {
    drag_.press(*hit, event->position(), twips);
    gesture_ = Gesture::Holding;
    return;
  }
  gesture_ = Gesture::Painting;
  // Every cell of the stroke is counted from this place, so it has to be set before the first
  // paint().
  first_ = placeCentredOn(twips, context_.placement);
  painted_.clear();
  strokeAdded_ = false;
  leftOut_ = 0;
  // All addBricks calls of one stroke pass the same number, and the next stroke passes another.
  ++stroke_;
  lastCell_ = {};
  paint(lastCell_);
}

// The same placing and the same isFree test as paint(), so the preview matches what a click would
// put down. It is empty during a gesture and over a brick, where a press would take hold instead.
std::vector<BrickRecord> DrawTool::ghost(const QPointF& twips) const {
  LevelDocument* document = context_.canvas.document();
  if (busy() || !document || context_.canvas.brickAt(twips))
    return {};
  const BrickPlace place = placeCentredOn(twips, context_.placement);
  if (!isFree(*document, place))
    return {};
  return withMirrorImages(*document, {{place.Top, place.Left, context_.placement.colourCode}},
                          context_.placement.symmetry)
      .bricks;
}

void DrawTool::mouseMoved(QMouseEvent* event) {
  const QPointF twips = context_.canvas.twipsAt(event->position());
  if (gesture_ == Gesture::Painting)
    paintTowards(cellAt(twips));
  else if (gesture_ == Gesture::Holding)
    drag_.follow(event->position(), twips);
}

void DrawTool::mouseReleased(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  if (gesture_ == Gesture::Holding)
    drag_.release();
  gesture_ = Gesture::None;
}

// strokeAdded_ guards the undo: a stroke that put nothing down has no step of its own, and undo()
// would take back an earlier edit.
void DrawTool::cancel() {
  if (gesture_ == Gesture::Painting && strokeAdded_)
    context_.stack().undo();
  drag_.cancel();
  gesture_ = Gesture::None;
}

QPoint DrawTool::cellAt(const QPointF& twips) const {
  const QPointF pitch = context_.placement.pitch();
  // first_ holds a top left corner while the pointer aims at a brick's middle, hence the half
  // brick. With a pitch of 480, a pointer 1000 twips right of the first brick's middle gives 1000
  // / 480 = 2.08, so column 2.
  const QPointF corner(twips.x() - kBrickWidth / 2 - first_.Left,
                       twips.y() - kBrickHeight / 2 - first_.Top);
  const auto cell = [](double distance, double step) {
    // The clamp comes before the cast, because converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp(std::round(distance / step), -1e6, 1e6));
  };
  return {cell(corner.x(), pitch.x()), cell(corner.y(), pitch.y())};
}

void DrawTool::paintTowards(QPoint cell) {
  // Every cell on the way, so that a quick stroke leaves no holes.
  const QPoint way = cell - lastCell_;
  const int steps = std::min(std::max(std::abs(way.x()), std::abs(way.y())), kMostCellsAStep);
  const QPoint from = lastCell_;
  // Steps follow the longer axis: from (0, 0) to (4, 2) it paints (1, 1), (2, 1), (3, 2) and (4,
  // 2). With no way to go the loop is skipped, so nothing is divided by zero. The gesture is
  // tested each time because paint() may cancel the stroke.
  for (int step = 1; step <= steps && gesture_ == Gesture::Painting; ++step) {
    paint(from + QPoint(static_cast<int>(std::lround(way.x() * double(step) / steps)),
                        static_cast<int>(std::lround(way.y() * double(step) / steps))));
  }
  lastCell_ = cell;
}

void DrawTool::paint(QPoint cell) {
  // A cell is tried once a stroke, so going back over it costs nothing and does not count its left
  // out mirror images again.
  if (!painted_.insert({cell.x(), cell.y()}).second)
    return;
  const QPointF pitch = context_.placement.pitch();
  const BrickRecord brick{static_cast<float>(first_.Top + cell.y() * pitch.y()),
                          static_cast<float>(first_.Left + cell.x() * pitch.x()),
                          context_.placement.colourCode};
  LevelDocument& document = context_.document();
  if (!isFree(document, {brick.Top, brick.Left}))
    return;
  const MirroredBricks bricks = withMirrorImages(document, {brick}, context_.placement.symmetry);
  const QString refused = addBricks(document, context_.stack(), bricks.bricks, _("Draw"), stroke_);
  if (!refused.isEmpty()) {
    // Never half a stroke: what it put down goes too.
    cancel();
    context_.note(refused);
    return;
  }
  strokeAdded_ = true;
  leftOut_ += bricks.leftOut;
  if (leftOut_ > 0)
    context_.note(leftOutNote(leftOut_));
}

}  // namespace korvelin::editor
