// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/select_tool.h"

#include "text/translation_markers.h"

namespace korvelin::editor {

// Turns presses, moves and releases of the mouse into choosing and moving bricks, with gesture_ as
// the state between events. The press decides what may follow, a move can turn a pending band into
// a real one, and the release finishes the gesture and returns to None. Moving bricks is left to
// drag_, while the band lives on the canvas until the release turns it into a selection. Pixels
// measure whether the mouse has moved far enough; twips say where it is in the level.
QString SelectTool::name() const {
  return _("Select");
}

QString SelectTool::statusText() const {
  return _(
      "Select: a click chooses a brick, dragging moves or chooses an area; Shift/Ctrl adds; a "
      "click on an empty spot chooses nothing.");
}

void SelectTool::mousePressed(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !context_.canvas.document())
    return;
  pressPixel_ = event->position();
  pressTwips_ = context_.canvas.twipsAt(pressPixel_);
  addToSelection_ = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  const std::optional<std::size_t> hit = context_.canvas.brickAt(pressTwips_);
  // The brick is toggled at the press and the gesture ends there, so dragging on with Shift or
  // Ctrl held moves nothing.
  if (addToSelection_ && hit) {
    context_.document().toggle(*hit);
    gesture_ = Gesture::None;
  } else if (hit) {
    drag_.press(*hit, pressPixel_, pressTwips_);
    gesture_ = Gesture::Holding;
  } else {
    gesture_ = Gesture::PendingBand;
  }
}

void SelectTool::mouseMoved(QMouseEvent* event) {
  const QPointF twips = context_.canvas.twipsAt(event->position());
  switch (gesture_) {
    case Gesture::Holding:
      drag_.follow(event->position(), twips);
      return;
    case Gesture::PendingBand:
      if (!pastDragDistance(pressPixel_, event->position()))
        return;
      gesture_ = Gesture::RubberBand;
      // The move that passes the distance draws the band at once, without waiting for the next
      // one.
      [[fallthrough]];
    case Gesture::RubberBand:
      context_.canvas.setRubberBand(QRectF(pressTwips_, twips));
      return;
    case Gesture::None:
      return;
  }
}

void SelectTool::mouseReleased(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  const QPointF twips = context_.canvas.twipsAt(event->position());
  switch (gesture_) {
    case Gesture::Holding:
      drag_.release();
      break;
    case Gesture::PendingBand:
      // A click with Shift or Ctrl that just misses a brick keeps the selection built up so far.
      if (!addToSelection_)
        context_.document().clearSelection();
      break;
    case Gesture::RubberBand:
      context_.canvas.clearRubberBand();
      // A drag up or to the left gives a negative size: from (300, 200) to (100, 50) it is -200 by
      // -150, which normalized() turns into a 200 by 150 area from (100, 50).
      context_.document().select(context_.canvas.bricksIn(QRectF(pressTwips_, twips).normalized()),
                                 addToSelection_);
      break;
    case Gesture::None:
      break;
  }
  gesture_ = Gesture::None;
}

void SelectTool::cancel() {
  drag_.cancel();
  context_.canvas.clearRubberBand();
  gesture_ = Gesture::None;
}

}  // namespace korvelin::editor
