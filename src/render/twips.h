// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>

namespace korvelin {

// Fonts are given in points; a point is 20 twips.
inline constexpr double kTwipsPerPoint = 20;

// Maps twips onto pixels with one factor for both axes, so nothing is stretched.
struct TwipScale {
  double factor = 1;  // pixels per twip
  QPointF origin;     // pixel position of twip (0, 0)

  // The 12000 x 9000 design screen fitted into `area`, centred.
  static TwipScale fit(const QSizeF& area);

  double pixels(double twips) const { return twips * factor; }
  QPointF point(double left, double top) const;
  QRectF rect(double left, double top, double width, double height) const;
};

// Arial at `points`, drawn at the size the scale gives it.
QFont arialFont(double points, const TwipScale& scale, bool bold = false);

}  // namespace korvelin
