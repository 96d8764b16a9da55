// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "render/twips.h"

namespace korvelin::editor {

// What part of the playfield the canvas shows: a zoom against the whole design screen fitting
// the canvas, and the point of the playfield in the canvas's middle. Panning stops a few
// screens beyond the playfield, which keeps every drawn coordinate within what a painter takes;
// a brick further out is reached through the problems panel and the properties field.
class CanvasView {
 public:
  TwipScale scale(const QSizeF& canvas) const;
  double zoom() const { return zoom_; }

  // Zooms by `factor`, keeping the point under `pixel` where it is.
  void zoomBy(double factor, const QPointF& pixel, const QSizeF& canvas);
  void panBy(const QPointF& pixels, const QSizeF& canvas);
  // The whole design screen, as at the start.
  void fit();
  // Brings `twips` into view with some room around it, zooming out if it is too large; false
  // when it lies beyond where the canvas can pan to.
  bool show(const QRectF& twips, const QSizeF& canvas);

 private:
  void keepInBounds();

  double zoom_ = 1;
  QPointF centre_{kCentreX, kCentreY};

  static constexpr double kCentreX = 6000;
  static constexpr double kCentreY = 4500;
};

}  // namespace korvelin::editor
