// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "editor/canvas_tool.h"

namespace korvelin::editor {

// A shape in one drag, on the grid: a filled rectangle of bricks between the places where the
// drag began and ends, or a line of bricks between them in any direction, diagonals too. While
// the mouse is held the shape shows as a ghost with its mirror images; letting go puts down
// every brick of it on a free place, as one step to undo, and Escape calls it off.
class ShapeTool : public CanvasTool {
 public:
  enum class Shape { Rectangle, Line };

  ShapeTool(ToolContext& context, Shape shape) : context_(context), shape_(shape) {}

  QString name() const override;
  QKeySequence shortcut() const override;
  QString statusText() const override;
  QCursor cursor() const override { return Qt::CrossCursor; }
  void mousePressed(QMouseEvent* event) override;
  void mouseMoved(QMouseEvent* event) override;
  void mouseReleased(QMouseEvent* event) override;
  std::vector<BrickRecord> ghost(const QPointF& twips) const override;
  bool busy() const override { return busy_; }
  void cancel() override;

 private:
  // The shape's bricks from `from` to `to`, each on a free place, in rows from the first.
  std::vector<BrickRecord> bricks(BrickPlace from, BrickPlace to) const;

  ToolContext& context_;
  Shape shape_;
  bool busy_ = false;
  BrickPlace from_{};
  BrickPlace to_{};
};

}  // namespace korvelin::editor
