// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/twips.h"

#include <algorithm>

#include "game/playfield.h"

namespace korvelin {

// Fits the 12000 x 9000 twip screen into a pixel area and turns twip positions, boxes and font
// sizes into pixels. An area of 1000 x 600 gives a factor of 1/15 and the origin (100, 0).
TwipScale TwipScale::fit(const QSizeF& area) {
  const double factor = std::min(area.width() / kScreenWidth, area.height() / kScreenHeight);
  const QPointF origin((area.width() - kScreenWidth * factor) / 2,
                       (area.height() - kScreenHeight * factor) / 2);
  return {factor, origin};
}

QPointF TwipScale::point(double left, double top) const {
  return origin + QPointF(left * factor, top * factor);
}

QRectF TwipScale::rect(double left, double top, double width, double height) const {
  return {point(left, top), QSizeF(width * factor, height * factor)};
}

QFont arialFont(double points, const TwipScale& scale, bool bold) {
  QFont font("Arial");
  // Qt takes only pixel sizes above zero, so a tiny scale still gets 1. At a factor of 1/15, 15.75
  // points are 315 twips, or 21 pixels.
  font.setPixelSize(std::max(1, qRound(scale.pixels(points * kTwipsPerPoint))));
  font.setBold(bold);
  return font;
}

}  // namespace korvelin
