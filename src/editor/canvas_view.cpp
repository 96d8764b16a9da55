// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas_view.h"

#include <algorithm>

#include "game/playfield.h"

namespace korvelin::editor {

namespace {

// From an eighth of the screen's size, where far-flung bricks show, to a brick as wide as a
// hand.
constexpr double kLeastZoom = 0.125;
constexpr double kMostZoom = 16;
// Four screens beyond the playfield on every side: as far as an out-of-place brick is worth
// panning to.
constexpr double kRoomX = 4 * kScreenWidth;
constexpr double kRoomY = 4 * kScreenHeight;
// Around a brick brought into view, so that it does not sit on the canvas's edge.
constexpr double kShowRoom = 450;

}  // namespace

TwipScale CanvasView::scale(const QSizeF& canvas) const {
  const double factor = TwipScale::fit(canvas).factor * zoom_;
  const QPointF middle(canvas.width() / 2, canvas.height() / 2);
  return {factor, middle - centre_ * factor};
}

void CanvasView::zoomBy(double factor, const QPointF& pixel, const QSizeF& canvas) {
  const TwipScale before = scale(canvas);
  const QPointF held = (pixel - before.origin) / before.factor;
  zoom_ = std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
  const double after = TwipScale::fit(canvas).factor * zoom_;
  const QPointF middle(canvas.width() / 2, canvas.height() / 2);
  centre_ = held - (pixel - middle) / after;
  keepInBounds();
}

void CanvasView::panBy(const QPointF& pixels, const QSizeF& canvas) {
  centre_ -= pixels / scale(canvas).factor;
  keepInBounds();
}

void CanvasView::fit() {
  zoom_ = 1;
  centre_ = {kCentreX, kCentreY};
}

bool CanvasView::show(const QRectF& twips, const QSizeF& canvas) {
  const QRectF wanted = twips.adjusted(-kShowRoom, -kShowRoom, kShowRoom, kShowRoom);
  const auto seen = [&] {
    const TwipScale now = scale(canvas);
    return QRectF((QPointF() - now.origin) / now.factor, canvas / now.factor);
  };
  if (seen().contains(wanted))
    return true;
  const double fits = std::min(seen().width() / wanted.width(), seen().height() / wanted.height());
  if (fits < 1)
    zoom_ = std::max(zoom_ * fits, kLeastZoom);
  // As little a move as brings it in, so that the author keeps the bearings.
  const QRectF view = seen();
  const auto along = [](double from, double to, double wantedFrom, double wantedTo) {
    if (wantedFrom < from)
      return wantedFrom - from;
    return wantedTo > to ? wantedTo - to : 0.0;
  };
  const QPointF wantedCentre =
      centre_ + QPointF(along(view.left(), view.right(), wanted.left(), wanted.right()),
                        along(view.top(), view.bottom(), wanted.top(), wanted.bottom()));
  centre_ = wantedCentre;
  keepInBounds();
  return centre_ == wantedCentre;
}

void CanvasView::keepInBounds() {
  centre_.setX(std::clamp(centre_.x(), -kRoomX, kScreenWidth + kRoomX));
  centre_.setY(std::clamp(centre_.y(), -kRoomY, kScreenHeight + kRoomY));
}

}  // namespace korvelin::editor
