// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/selection_drag.h"

#include <QApplication>

#include "text/translation_markers.h"

namespace korvelin::editor {

// Carries a selection along with the mouse, from press through follow to release or cancel. The
// distance that makes a drag is the sum of both directions, so 6 pixels across and 4 down count as
// 10. Until it is reached nothing moves; then begin fixes the bricks and the starting place, and
// each later position is reckoned from that start. Every change goes onto the undo stack at once,
// so release has nothing to push.
bool pastDragDistance(const QPointF& pressed, const QPointF& now) {
  return (now - pressed).manhattanLength() >= QApplication::startDragDistance();
}

void SelectionDrag::press(std::size_t brick, const QPointF& pixel, const QPointF& twips) {
  LevelDocument& document = context_.document();
  // A brick already selected leaves the selection whole, since a drag may follow that must move
  // all of it; release narrows it if none does.
  if (!document.isSelected(brick)) {
    const std::size_t only[] = {brick};
    document.select(only, false);
  }
  anchor_ = brick;
  pressPixel_ = pixel;
  pressTwips_ = twips;
  held_ = true;
  dragging_ = false;
}

void SelectionDrag::follow(const QPointF& pixel, const QPointF& twips) {
  if (!held_)
    return;
  if (!dragging_) {
    if (!pastDragDistance(pressPixel_, pixel))
      return;
    begin();
  }
  moveTo(twips);
}

void SelectionDrag::release() {
  if (held_ && !dragging_) {
    // A click on one brick of a larger selection keeps just that one.
    const std::size_t only[] = {anchor_};
    context_.document().select(only, false);
  }
  held_ = false;
  dragging_ = false;
}

void SelectionDrag::cancel() {
  if (dragging_)
    shiftTo(0, 0);
  held_ = false;
  dragging_ = false;
}

void SelectionDrag::begin() {
  const BrickRecord& brick = context_.document().bricks()[anchor_];
  moving_ = movingBricks(context_.document(), context_.placement.symmetry, anchor_);
  anchorStart_ = {brick.Top, brick.Left};
  shifted_ = {};
  dragging_ = true;
  // A new number for each drag by this object keeps its steps apart from those of the drag before.
  ++drag_;
}

void SelectionDrag::moveTo(const QPointF& twips) {
  // The mouse's way is added to the brick's start, so a brick held off its corner does not jump.
  // Start 100, pressed at 130, now at 190: wanted is 160, and if that snaps to 150, dx is 50.
  const QPointF wanted = QPointF(anchorStart_.Left, anchorStart_.Top) + (twips - pressTwips_);
  const double dx = snappedLeft(wanted.x(), context_.placement) - double{anchorStart_.Left};
  const double dy = snappedTop(wanted.y(), context_.placement) - double{anchorStart_.Top};
  shiftTo(dx, dy);
  context_.note(QString(_("Moved: %1 to the right, %2 down (twips)"))
                    .arg(QString::number(dx, 'g', 10), QString::number(dy, 'g', 10)));
}

void SelectionDrag::shiftTo(double dx, double dy) {
  // The command gets only the difference from the last shift: at 120 already and 180 wanted, it
  // shifts by 60. Mouse moves that snap to the same place push nothing.
  const QPointF step = QPointF(dx, dy) - shifted_;
  if (step.isNull())
    return;
  shifted_ = {dx, dy};
  // Merges into the drag's first step, which then shifts once from where the drag began.
  context_.stack().push(moving_.shift(context_.document(), step.x(), step.y(), drag_));
}

}  // namespace korvelin::editor
