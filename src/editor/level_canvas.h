// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "editor/canvas_view.h"
#include "editor_model/level_document.h"
#include "editor_model/place_rule.h"
#include "editor_model/symmetry.h"
#include "game/design_state.h"
#include "render/twips.h"

namespace korvelin::editor {

class CanvasTool;

// The playfield as the game draws it, with the level's bricks, the reach of the ball, the grid
// the bricks snap to with the playfield's middle, the selection on top and, under the pointer,
// a ghost of what a click would put down; it zooms and pans. The drawing is kept
// in cached layers: the field, the other bricks and the selected ones; when an edit has only
// shifted the selection as a whole (a drag, a nudge, their undo), the selection's layer is drawn
// shifted instead of drawing thousands of bricks again.
class LevelCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit LevelCanvas(QWidget* parent = nullptr);

  // The level shown; null shows the playfield alone.
  void setDocument(LevelDocument* document);
  LevelDocument* document() const { return document_; }
  void setTool(CanvasTool* tool);

  TwipScale scale() const;
  QPointF twipsAt(const QPointF& pixel) const;
  // Where the mouse is on the playfield, while it is over the canvas.
  std::optional<QPointF> pointerTwips() const;
  // The topmost brick under a point (the last in file order), if any.
  std::optional<std::size_t> brickAt(const QPointF& twips) const;
  // The bricks that a rectangle in twips touches, ascending.
  std::vector<std::size_t> bricksIn(const QRectF& twips) const;

  void zoomIn();
  void zoomOut();
  void fitView();
  double zoom() const { return view_.zoom(); }
  // Pans (and zooms out) so that the brick is in view; false when it lies too far out.
  bool showBrick(std::size_t index);
  void setGridShown(bool shown);
  void setSymmetry(Symmetry symmetry);
  // The grid the bricks snap to: a step across and one down, through a place on it.
  void setGrid(QPointF step, BrickPlace origin);
  // What the tool would put down at the pointer, as the canvas draws it faintly.
  std::vector<BrickRecord> ghost() const;

  // How many times the bricks were drawn anew; a shift of the selection draws none.
  int brickDrawings() const { return brickDrawings_; }

  void setRubberBand(const QRectF& twips);
  void clearRubberBand();

 signals:
  void pointerMoved(QPointF twips);
  void zoomChanged(double zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void invalidate();
  void redrawField();
  void viewMoved();
  // The field under the bricks and what lies over them (paddle, ball, labels): drawn again only
  // when the view, the size or the grid changes, not for an edit.
  void drawFieldLayers(const TwipScale& scale);
  void rebuildLayers();
  // The shift in twips of the selection since the layers were drawn, when nothing else changed.
  std::optional<QPointF> selectionShift() const;
  QPixmap emptyLayer(const QColor& fill) const;
  void drawField(QPainter& painter, const TwipScale& scale) const;
  void drawGrid(QPainter& painter, const TwipScale& scale) const;
  // Draws the bricks in view whose selection flag is `selected`; returns false if one of them
  // is cut off at the canvas's edge.
  bool drawBricks(QPainter& painter, const TwipScale& scale, bool selected) const;
  void drawGhost(QPainter& painter, const TwipScale& scale) const;
  bool panning() const { return panFrom_.has_value(); }
  void updateCursor();

  LevelDocument* document_ = nullptr;
  QMetaObject::Connection bricksConnection_;
  QMetaObject::Connection selectionConnection_;
  CanvasTool* tool_ = nullptr;
  const MainWindowDesign design_;  // a fresh main window: line, paddle and ball at start
  CanvasView view_;
  bool gridShown_ = true;
  Symmetry symmetry_;
  QPointF gridStep_{480, 270};
  BrickPlace gridOrigin_{480, 495};
  std::optional<QPointF> pointer_;  // in twips, while the mouse is over the canvas
  QPixmap under_;
  QPixmap over_;
  bool fieldValid_ = false;
  QPixmap base_;
  QPixmap selectionLayer_;
  bool layersValid_ = false;
  bool documentChanged_ = false;
  // What the layers show: the bricks and selection as they were when drawn.
  std::vector<BrickRecord> drawnBricks_;
  std::vector<char> drawnSelection_;
  bool selectionWhole_ = true;  // no selected brick was cut off at the edge
  QPointF shift_;
  int brickDrawings_ = 0;
  std::optional<QRectF> rubberBand_;
  bool spaceHeld_ = false;
  std::optional<QPointF> panFrom_;
};

}  // namespace korvelin::editor
