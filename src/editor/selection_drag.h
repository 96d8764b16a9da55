// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include "editor/canvas_tool.h"
#include "editor_model/edit_operations.h"

namespace korvelin::editor {

// A press on a brick and what follows it, as both tools do: the brick joins the selection
// (alone, unless it was in it already). Once the mouse has gone far enough the selection
// follows it: the brick taken hold of lands on the grid and the others keep their distance to
// it; in symmetric drawing the mirror images of the selected bricks move mirrored. The steps of
// a drag merge into one undoable move. Let go where it began, the press is a click, which
// chooses the brick alone.
class SelectionDrag {
 public:
  explicit SelectionDrag(ToolContext& context) : context_(context) {}

  void press(std::size_t brick, const QPointF& pixel, const QPointF& twips);
  void follow(const QPointF& pixel, const QPointF& twips);
  void release();
  // Puts the bricks back where the drag began; nothing is left to undo.
  void cancel();

 private:
  void begin();
  void moveTo(const QPointF& twips);
  void shiftTo(double dx, double dy);

  ToolContext& context_;
  std::size_t anchor_ = 0;
  bool held_ = false;
  bool dragging_ = false;
  MovingBricks moving_;
  BrickPlace anchorStart_{};
  QPointF pressPixel_;
  QPointF pressTwips_;
  QPointF shifted_;  // how far the bricks are from where the drag began
  int drag_ = 0;
};

// True once the mouse has moved far enough from where it was pressed to make a drag.
bool pastDragDistance(const QPointF& pressed, const QPointF& now);

}  // namespace korvelin::editor
