// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips_page.h"

#include <QPixmap>
#include <algorithm>

namespace korvelin {

// Keeps children in proportion by storing their boxes in twips and working out pixels from them
// each time. Labels and pictures both go through place(), which records the child and lays it out
// at once; a resize lays out every recorded child again. As each layout starts from the stored
// twips, rounding does not build up over many resizes.
TwipsPage::TwipsPage(QColor background, std::optional<double> fixedFactor, QWidget* parent)
    : QWidget(parent), fixedFactor_(fixedFactor) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);
}

TwipScale TwipsPage::scale() const {
  if (fixedFactor_)
    return {*fixedFactor_, {}};
  return TwipScale::fit(size());
}

void TwipsPage::place(QWidget* child, const QRectF& twips, double points, bool growToText) {
  child->setParent(this);
  placed_.push_back({child, twips, points, growToText});
  layOut(placed_.back(), scale());
}

QLabel* TwipsPage::addLabel(const QString& text, const QRectF& twips, const TextStyle& style) {
  auto* label = new QLabel(text);
  // Otherwise QLabel would guess from the text whether it is rich text and could read tags in it.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(style.alignment | Qt::AlignTop);
  label->setWordWrap(style.wrap);
  QFont font("Arial");
  font.setBold(style.bold);
  font.setUnderline(style.underline);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, style.colour);
  label->setPalette(palette);
  place(label, twips, style.points, style.growToText);
  return label;
}

QLabel* TwipsPage::addPicture(const QImage& image, const QRectF& twips) {
  auto* picture = new QLabel;
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setScaledContents(true);
  place(picture, twips);
  return picture;
}

void TwipsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const TwipScale scale = this->scale();
  for (const Placed& placed : placed_) layOut(placed, scale);
}

void TwipsPage::layOut(const Placed& placed, const TwipScale& scale) const {
  // The pointer clears itself when a child is deleted elsewhere; its entry stays in the list and
  // is passed over.
  if (!placed.widget)
    return;
  // The font comes before the box, because the width hint below depends on it. At least 1 pixel,
  // as Qt refuses a pixel size of 0.
  if (placed.points > 0) {
    QFont font = placed.widget->font();
    font.setPixelSize(std::max(1, qRound(scale.pixels(placed.points * kTwipsPerPoint))));
    placed.widget->setFont(font);
  }
  QRectF box =
      scale.rect(placed.twips.x(), placed.twips.y(), placed.twips.width(), placed.twips.height());
  // A box 100 pixels wide whose text needs 120 gains 10 on each side, so its centre stays put.
  if (placed.growToText) {
    const double needed = placed.widget->sizeHint().width();
    if (needed > box.width())
      box.adjust(-(needed - box.width()) / 2, 0, (needed - box.width()) / 2, 0);
  }
  placed.widget->setGeometry(box.toRect());
}

}  // namespace korvelin
