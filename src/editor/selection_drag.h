// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include "editor/canvas_tool.h"
#include "editor/edit_operations.h"

namespace korvelin::editor {

// Moving the selection with the mouse, as both tools do: the brick taken hold of lands on the
// grid and the others keep their distance to it; in symmetric drawing the mirror images of the
// selected bricks move mirrored. The steps of a drag merge into one undoable move.
class SelectionDrag {
 public:
  explicit SelectionDrag(ToolContext& context) : context_(context) {}

  void begin(std::size_t anchor, const QPointF& pressTwips);
  void moveTo(const QPointF& twips);
  // Puts the bricks back where the drag began; nothing is left to undo.
  void cancel();
  void end() { active_ = false; }
  bool active() const { return active_; }

 private:
  void shiftTo(double dx, double dy);

  ToolContext& context_;
  bool active_ = false;
  MovingBricks moving_;
  BrickPlace anchorStart_{};
  QPointF pressTwips_;
  QPointF shifted_;  // how far the bricks are from where the drag began
  int drag_ = 0;
};

}  // namespace korvelin::editor
