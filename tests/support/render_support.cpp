// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/render_support.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

namespace korvelin::testing {

QImage renderedDrawing(const QString& resource, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; filling it first also makes the drawing's transparent
  // parts come out black.
  image.fill(Qt::black);
  QPainter painter(&image);
  QSvgRenderer(resource).render(&painter);
  return image;
}

double meanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  // Unequal sizes or a null image count as the largest difference, which also keeps the division
  // below from a zero pixel count.
  if (x.size() != y.size() || x.isNull())
    return 255;
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row);
      const QRgb q = y.pixel(column, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  // A single pixel off by 30 in red alone gives 30 / 3 = 10.
  return sum / (3.0 * x.width() * x.height());
}

}  // namespace korvelin::testing
