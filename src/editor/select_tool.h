// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include "editor/canvas_tool.h"
#include "editor/selection_drag.h"

namespace korvelin::editor {

// Choosing and moving bricks: a click on a brick selects it and a drag moves the selection; a
// click on an empty place selects nothing and a drag there selects with a rubber band. Shift or
// Ctrl adds to the selection or takes a brick out. It never adds a brick, so a near miss costs
// nothing.
class SelectTool : public CanvasTool {
 public:
  explicit SelectTool(ToolContext& context) : context_(context), drag_(context) {}

  QString name() const override;
  QKeySequence shortcut() const override { return Qt::Key_S; }
  QString statusText() const override;
  QCursor cursor() const override { return Qt::ArrowCursor; }
  void mousePressed(QMouseEvent* event) override;
  void mouseMoved(QMouseEvent* event) override;
  void mouseReleased(QMouseEvent* event) override;
  bool busy() const override { return gesture_ != Gesture::None; }
  void cancel() override;

 private:
  enum class Gesture { None, Holding, PendingBand, RubberBand };

  ToolContext& context_;
  SelectionDrag drag_;
  Gesture gesture_ = Gesture::None;
  QPointF pressPixel_;
  QPointF pressTwips_;
  bool addToSelection_ = false;
};

}  // namespace korvelin::editor
