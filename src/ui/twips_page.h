// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/twips.h"

namespace korvelin {

struct TextStyle {
  QColor colour;
  double points = 0;
  bool bold = true;
  Qt::Alignment alignment = Qt::AlignLeft;
  bool underline = false;
  bool wrap = false;
  bool growToText = false;  // widened around its centre when the text needs more room
};

// A window's client area laid out in twips: each child keeps its twip box and its font size
// in points at whatever scale the page is drawn.
class TwipsPage : public QWidget {
  Q_OBJECT

 public:
  // `fixedFactor`: pixels per twip, with twip (0, 0) at the top left; without it the design
  // screen is fitted into the page and centred, as on the main window.
  explicit TwipsPage(QColor background, std::optional<double> fixedFactor = std::nullopt,
                     QWidget* parent = nullptr);

  TwipScale scale() const;
  // Places `child` at a box in twips; `points` 0 keeps the child's own font size.
  void place(QWidget* child, const QRectF& twips, double points = 0, bool growToText = false);
  QLabel* addLabel(const QString& text, const QRectF& twips, const TextStyle& style);
  QLabel* addPicture(const QImage& image, const QRectF& twips);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRectF twips;
    double points;
    bool growToText;
  };
  void layOut(const Placed& placed, const TwipScale& scale) const;

  std::optional<double> fixedFactor_;
  std::vector<Placed> placed_;
};

}  // namespace korvelin
