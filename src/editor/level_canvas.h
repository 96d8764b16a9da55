// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "editor/level_document.h"
#include "game/design_state.h"
#include "ui/twips.h"

namespace korvelin::editor {

class CanvasTool;

// The playfield as the game draws it, with the level's bricks, the reach of the ball and the
// selection on top. The drawing is kept in two cached layers, so a move of thousands of bricks
// costs one copy of each layer per frame: the bricks at rest, and the bricks being dragged.
class LevelCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit LevelCanvas(LevelDocument& document, QWidget* parent = nullptr);

  void setTool(CanvasTool* tool);

  TwipScale scale() const;
  QPointF twipsAt(const QPointF& pixel) const;
  // The topmost brick under a point (the last in file order), if any.
  std::optional<std::size_t> brickAt(const QPointF& twips) const;
  // The bricks that a rectangle in twips touches, ascending.
  std::vector<std::size_t> bricksIn(const QRectF& twips) const;

  // The selected bricks are being dragged: they are drawn from their own layer, shifted by
  // `offset` twips from where they stood when the drag began.
  void beginFloating();
  void setFloatingOffset(const QPointF& offset);
  void endFloating();
  bool floating() const { return floating_; }

  void setRubberBand(const QRectF& twips);
  void clearRubberBand();

 signals:
  void pointerMoved(QPointF twips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void invalidate();
  void rebuildLayers();
  QPixmap emptyLayer(const QColor& fill) const;
  // Draws the bricks whose selection flag matches `selected` (all bricks when not floating).
  void drawBricks(QPainter& painter, const TwipScale& scale, std::optional<bool> selected) const;

  LevelDocument& document_;
  CanvasTool* tool_ = nullptr;
  const MainWindowDesign design_;  // a fresh main window: line, paddle and ball at start
  QPixmap base_;
  QPixmap floatingLayer_;
  bool layersValid_ = false;
  bool floating_ = false;
  QPointF floatingOffset_;
  std::optional<QRectF> rubberBand_;
};

}  // namespace korvelin::editor
