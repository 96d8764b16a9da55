// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/selection_drag.h"

namespace korvelin::editor {

void SelectionDrag::begin(std::size_t anchor, const QPointF& pressTwips) {
  const BrickRecord& brick = context_.document().bricks()[anchor];
  moving_ = movingBricks(context_.document(), context_.placement.symmetric);
  anchorStart_ = {brick.Top, brick.Left};
  pressTwips_ = pressTwips;
  shifted_ = {};
  active_ = true;
  ++drag_;
}

void SelectionDrag::moveTo(const QPointF& twips) {
  const QPointF wanted = QPointF(anchorStart_.Left, anchorStart_.Top) + (twips - pressTwips_);
  const double dx = snapped(wanted.x(), context_.placement) - double{anchorStart_.Left};
  const double dy = snapped(wanted.y(), context_.placement) - double{anchorStart_.Top};
  shiftTo(dx, dy);
  context_.note(QStringLiteral("Verschoven: %1 naar rechts, %2 omlaag (twips)")
                    .arg(QString::number(dx, 'g', 10), QString::number(dy, 'g', 10)));
}

void SelectionDrag::cancel() {
  if (active_)
    shiftTo(0, 0);
  active_ = false;
}

void SelectionDrag::shiftTo(double dx, double dy) {
  const QPointF step = QPointF(dx, dy) - shifted_;
  if (step.isNull())
    return;
  shifted_ = {dx, dy};
  // Merges into the drag's first step, which then shifts once from where the drag began.
  context_.stack().push(moving_.shift(context_.document(), step.x(), step.y(), drag_));
}

}  // namespace korvelin::editor
