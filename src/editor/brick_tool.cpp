// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/brick_tool.h"

#include <QApplication>

#include "editor/edit_commands.h"
#include "game/playfield.h"

namespace korvelin::editor {

// Keeps references, so all four must outlive the tool. The placement is read at each use: a new
// colour or grid counts from the next brick or move without telling the tool.
BrickTool::BrickTool(LevelCanvas& canvas, LevelDocument& document, QUndoStack& stack,
                     const Placement& placement)
    : canvas_(canvas), document_(document), stack_(stack), placement_(placement) {}

QString BrickTool::statusText() const {
  return QStringLiteral(
      "Klik: blokje neerzetten of kiezen. Slepen: verplaatsen of een gebied "
      "kiezen. Shift/Ctrl: selectie aanvullen. Alt: buiten het raster.");
}

QCursor BrickTool::cursor() const {
  return Qt::CrossCursor;
}

// Starts a gesture that mouseMoved() may turn into a drag and mouseReleased() settles. Other
// buttons leave a running gesture alone.
void BrickTool::mousePressed(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  pressPixel_ = event->position();
  pressTwips_ = canvas_.twipsAt(pressPixel_);
  addToSelection_ = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  const std::optional<std::size_t> hit = canvas_.brickAt(pressTwips_);
  if (addToSelection_) {
    // The toggle is done at the press, and None makes the moves and the release that follow do
    // nothing.
    if (hit) {
      document_.toggle(*hit);
      gesture_ = Gesture::None;
    } else {
      // Begins without waiting for the drag distance, so a click with Shift or Ctrl on an empty
      // place adds no brick.
      gesture_ = Gesture::RubberBand;
    }
    return;
  }
  if (hit) {
    // A brick already selected leaves the selection whole at the press, since a drag may follow
    // that moves all of it; the release narrows it if none did.
    if (!document_.isSelected(*hit)) {
      const std::size_t only[] = {*hit};
      document_.select(only, false);
    }
    anchor_ = *hit;
    gesture_ = Gesture::PendingMove;
  } else {
    gesture_ = Gesture::PendingPlace;
  }
}

void BrickTool::mouseMoved(QMouseEvent* event) {
  const QPointF twips = canvas_.twipsAt(event->position());
  const bool free = event->modifiers() & Qt::AltModifier;
  switch (gesture_) {
    case Gesture::PendingMove:
      if (!pastDragDistance(event->position()))
        return;
      startMoving();
      // The event that crosses the drag distance already moves the bricks, by the full way since
      // the press.
      [[fallthrough]];
    case Gesture::Moving:
      moveTo(twips, free);
      return;
    case Gesture::PendingPlace:
      if (!pastDragDistance(event->position()))
        return;
      gesture_ = Gesture::RubberBand;
      [[fallthrough]];
    case Gesture::RubberBand:
      canvas_.setRubberBand(QRectF(pressTwips_, twips));
      return;
    case Gesture::None:
      return;
  }
}

void BrickTool::mouseReleased(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  const QPointF twips = canvas_.twipsAt(event->position());
  switch (gesture_) {
    case Gesture::PendingPlace:
      // The brick goes where the button comes up, which can be a few pixels from the press.
      place(twips, event->modifiers() & Qt::AltModifier);
      break;
    case Gesture::PendingMove: {
      // A click on one brick of a larger selection keeps just that one.
      const std::size_t only[] = {anchor_};
      document_.select(only, false);
      break;
    }
    // Nothing is left to do: moveTo() has pushed every step already.
    case Gesture::Moving:
      break;
    case Gesture::RubberBand:
      canvas_.clearRubberBand();
      // A drag up or to the left gives a negative width or height: from (300, 200) to (100, 50)
      // the width is -200. normalized() makes that left 100, width 200.
      document_.select(canvas_.bricksIn(QRectF(pressTwips_, twips).normalized()), addToSelection_);
      break;
    case Gesture::None:
      break;
  }
  gesture_ = Gesture::None;
}

void BrickTool::keyPressed(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || gesture_ == Gesture::None) {
    event->ignore();
    return;
  }
  if (gesture_ == Gesture::Moving) {
    // Merges into the drag's move, which then changes nothing and leaves the undo stack.
    stack_.push(new MoveBricks(document_, moving_, startPlaces_, drag_));
  }
  canvas_.clearRubberBand();
  // The button may still be down; with None its later moves and release have no effect.
  gesture_ = Gesture::None;
  event->accept();
}

void BrickTool::startMoving() {
  gesture_ = Gesture::Moving;
  // A copy of the indices, with startPlaces_ parallel to it: entry i is where brick moving_[i]
  // stood before the drag.
  moving_ = document_.selection();
  startPlaces_.clear();
  startPlaces_.reserve(moving_.size());
  for (std::size_t index : moving_) {
    const BrickRecord& brick = document_.bricks()[index];
    startPlaces_.push_back({brick.Top, brick.Left});
  }
  const BrickRecord& anchor = document_.bricks()[anchor_];
  anchorStart_ = {anchor.Top, anchor.Left};
  // Gives this drag its own number, shared by all its MoveBricks commands, so that they can be
  // told from those of the drag before.
  ++drag_;
}

void BrickTool::moveTo(const QPointF& twips, bool free) {
  // The brick taken hold of lands on the grid; the others keep their distance to it.
  const BrickRecord& anchor = document_.bricks()[anchor_];
  const BrickPlace start = anchorStart_;
  // Reckoned from the start of the drag, not from the last step, so rounding does not add up. With
  // the anchor at Left 1000 and the pointer 130 further, wanted is 1130; should snapping make that
  // 1200, dx is 200 and a brick from 1450 goes to 1650.
  const QPointF wanted = QPointF(start.Left, start.Top) + (twips - pressTwips_);
  const float dx = snapped(wanted.x(), placement_.grid, free) - start.Left;
  const float dy = snapped(wanted.y(), placement_.grid, free) - start.Top;
  // Compares with where the anchor is now, so pointer moves that snap to the same place push no
  // command, while a return to the start still does.
  if (anchor.Left == start.Left + dx && anchor.Top == start.Top + dy)
    return;
  std::vector<BrickPlace> to;
  to.reserve(startPlaces_.size());
  for (const BrickPlace& place : startPlaces_) to.push_back({place.Top + dy, place.Left + dx});
  stack_.push(new MoveBricks(document_, moving_, std::move(to), drag_));
}

void BrickTool::place(const QPointF& twips, bool free) {
  // The brick is centred on the click.
  const float left = snapped(twips.x() - kBrickWidth / 2, placement_.grid, free);
  const float top = snapped(twips.y() - kBrickHeight / 2, placement_.grid, free);
  std::vector<BrickRecord> brick{{top, left, placement_.colourCode}};
  stack_.push(new AddBricks(document_, std::move(brick), QStringLiteral("Blokje neerzetten")));
}

bool BrickTool::pastDragDistance(const QPointF& pixel) const {
  // Measured in pixels, so the threshold is the same at any zoom; 6 across and 4 down count as 10.
  return (pixel - pressPixel_).manhattanLength() >= QApplication::startDragDistance();
}

}  // namespace korvelin::editor
