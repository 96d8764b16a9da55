// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QUndoStack>
#include <optional>
#include <vector>

#include "editor/canvas_tool.h"
#include "editor/level_canvas.h"
#include "editor/level_document.h"
#include "editor/placement.h"

namespace korvelin::editor {

// The one tool for drawing a level: a click on an empty place adds a brick, a drag on a brick
// moves the selection, a drag on an empty place selects with a rubber band, and Shift or Ctrl
// with a click adds a brick to the selection or takes it out. Alt places freely, off the grid;
// Escape calls off a drag, putting the bricks back.
class BrickTool : public CanvasTool {
 public:
  BrickTool(LevelCanvas& canvas, LevelDocument& document, QUndoStack& stack,
            const Placement& placement);

  QString statusText() const override;
  QCursor cursor() const override;
  void mousePressed(QMouseEvent* event) override;
  void mouseMoved(QMouseEvent* event) override;
  void mouseReleased(QMouseEvent* event) override;
  void keyPressed(QKeyEvent* event) override;

 private:
  enum class Gesture { None, PendingPlace, PendingMove, Moving, RubberBand };

  void startMoving();
  void moveTo(const QPointF& twips, bool free);
  void place(const QPointF& twips, bool free);
  bool pastDragDistance(const QPointF& pixel) const;

  LevelCanvas& canvas_;
  LevelDocument& document_;
  QUndoStack& stack_;
  const Placement& placement_;

  Gesture gesture_ = Gesture::None;
  QPointF pressPixel_;
  QPointF pressTwips_;
  bool addToSelection_ = false;
  std::size_t anchor_ = 0;  // the brick the drag took hold of
  BrickPlace anchorStart_{};
  std::vector<std::size_t> moving_;
  std::vector<BrickPlace> startPlaces_;
  int drag_ = 0;
};

}  // namespace korvelin::editor
