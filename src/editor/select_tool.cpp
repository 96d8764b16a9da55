// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/select_tool.h"

#include <QApplication>

namespace korvelin::editor {

bool pastDragDistance(const QPointF& pressed, const QPointF& now) {
  return (now - pressed).manhattanLength() >= QApplication::startDragDistance();
}

void takeHoldOf(LevelDocument& document, std::size_t brick) {
  if (!document.isSelected(brick)) {
    const std::size_t only[] = {brick};
    document.select(only, false);
  }
}

QString SelectTool::name() const {
  return QStringLiteral("Kiezen");
}

QString SelectTool::statusText() const {
  return QStringLiteral(
      "Kiezen: een klik kiest een blokje, slepen verplaatst of kiest een gebied; Shift/Ctrl "
      "vult aan; een klik op een lege plek kiest niets.");
}

void SelectTool::mousePressed(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !context_.canvas.document())
    return;
  pressPixel_ = event->position();
  pressTwips_ = context_.canvas.twipsAt(pressPixel_);
  addToSelection_ = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  const std::optional<std::size_t> hit = context_.canvas.brickAt(pressTwips_);
  if (addToSelection_ && hit) {
    context_.document().toggle(*hit);
    gesture_ = Gesture::None;
  } else if (hit) {
    takeHoldOf(context_.document(), *hit);
    anchor_ = *hit;
    gesture_ = Gesture::PendingMove;
  } else {
    gesture_ = Gesture::PendingBand;
  }
}

void SelectTool::mouseMoved(QMouseEvent* event) {
  const QPointF twips = context_.canvas.twipsAt(event->position());
  switch (gesture_) {
    case Gesture::PendingMove:
      if (!pastDragDistance(pressPixel_, event->position()))
        return;
      drag_.begin(anchor_, pressTwips_);
      gesture_ = Gesture::Moving;
      [[fallthrough]];
    case Gesture::Moving:
      drag_.moveTo(twips);
      return;
    case Gesture::PendingBand:
      if (!pastDragDistance(pressPixel_, event->position()))
        return;
      gesture_ = Gesture::RubberBand;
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
    case Gesture::PendingMove: {
      // A click on one brick of a larger selection keeps just that one.
      const std::size_t only[] = {anchor_};
      context_.document().select(only, false);
      break;
    }
    case Gesture::Moving:
      drag_.end();
      break;
    case Gesture::PendingBand:
      if (!addToSelection_)
        context_.document().clearSelection();
      break;
    case Gesture::RubberBand:
      context_.canvas.clearRubberBand();
      context_.document().select(context_.canvas.bricksIn(QRectF(pressTwips_, twips).normalized()),
                                 addToSelection_);
      break;
    case Gesture::None:
      break;
  }
  gesture_ = Gesture::None;
}

void SelectTool::keyPressed(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || gesture_ == Gesture::None) {
    event->ignore();
    return;
  }
  cancel();
  event->accept();
}

void SelectTool::cancel() {
  drag_.cancel();
  context_.canvas.clearRubberBand();
  gesture_ = Gesture::None;
}

}  // namespace korvelin::editor
