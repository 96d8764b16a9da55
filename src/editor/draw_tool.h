// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <set>
#include <utility>

#include "editor/canvas_tool.h"
#include "editor/selection_drag.h"

namespace korvelin::editor {

// Drawing bricks: a click on an empty place adds a brick of the chosen colour there, centred
// and snapped; a drag paints a brick in every free place of the grid, from the first brick along
// the way the mouse goes, so that one stroke makes a row, a column or a diagonal,
// as LBreakout2's editor paints. In symmetric drawing each brick brings its mirror image. One
// stroke is one step to undo; Escape takes it back. A press on a brick takes hold of it, as the
// select tool does.
class DrawTool : public CanvasTool {
 public:
  explicit DrawTool(ToolContext& context) : context_(context), drag_(context) {}

  QString name() const override;
  QKeySequence shortcut() const override { return Qt::Key_T; }
  QString statusText() const override;
  QCursor cursor() const override { return Qt::CrossCursor; }
  void mousePressed(QMouseEvent* event) override;
  void mouseMoved(QMouseEvent* event) override;
  void mouseReleased(QMouseEvent* event) override;
  std::vector<BrickRecord> ghost(const QPointF& twips) const override;
  bool busy() const override { return gesture_ != Gesture::None; }
  void cancel() override;

 private:
  enum class Gesture { None, Painting, Holding };

  // The lattice cell under a point, counted from the stroke's first brick.
  QPoint cellAt(const QPointF& twips) const;
  void paintTowards(QPoint cell);
  void paint(QPoint cell);

  ToolContext& context_;
  SelectionDrag drag_;
  Gesture gesture_ = Gesture::None;
  BrickPlace first_{};  // the stroke's first brick
  QPoint lastCell_;
  std::set<std::pair<int, int>> painted_;
  bool strokeAdded_ = false;
  std::size_t leftOut_ = 0;  // mirror images the stroke could not put down
  int stroke_ = 0;
};

}  // namespace korvelin::editor
