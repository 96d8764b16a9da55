// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "render/twips.h"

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

// Where twip (0, 0) lies on a page.
enum class PageOrigin {
  Corner,  // at the top left corner of the page, inside its border
  Centred  // the design screen centred in the page, as on the main window
};

// A picture for a box of `devicePixels`: a drawing rendered at that size, or an image that is
// stretched to it.
using PictureSource = std::function<QImage(QSize devicePixels)>;

// A window's client area laid out in twips at the main window's scale: each child keeps its
// twip box and its font size in points. A text that would not fit its box at that size, as
// with a font wider or taller than the one it was laid out for, is drawn smaller until it fits.
class TwipsPage : public QWidget {
  Q_OBJECT

 public:
  TwipsPage(QColor background, double pixelsPerTwip, PageOrigin origin, int border = 0);

  TwipScale scale() const;
  // Places `child` at a box in twips; `points` 0 keeps the child's own font size.
  void place(QWidget* child, const QRectF& twips, double points = 0, bool growToText = false);
  QLabel* addLabel(const QString& text, const QRectF& twips, const TextStyle& style);
  QWidget* addPicture(PictureSource picture, const QRectF& twips);
  // The page's size in pixels for a client area in twips, border included.
  QSize pixelSize(double widthTwips, double heightTwips) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRectF twips;
    double points;
    bool growToText;
  };
  void layOut(const Placed& placed, const TwipScale& scale) const;

  double pixelsPerTwip_;
  PageOrigin origin_;
  int border_;
  std::vector<Placed> placed_;
};

// Whether `text`, drawn in `font` with `flags` (alignment, wrapping), fits `box`.
bool textFits(const QFont& font, const QString& text, const QSize& box, int flags);

}  // namespace korvelin
