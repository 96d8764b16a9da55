// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/twips_page.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "game/playfield.h"

namespace korvelin {

namespace {

// Draws its picture at the device pixels of its box.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(PictureSource source) : source_(std::move(source)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // size() counts logical pixels: at a ratio of 1.5, a box of 100 by 40 asks the source for 150
    // by 60. Drawn into rect(), such an image lands one to one on the screen's pixels.
    const QSize devicePixels = (QSizeF(size()) * painter.device()->devicePixelRatioF()).toSize();
    painter.drawImage(rect(), source_(devicePixels));
  }

 private:
  PictureSource source_;
};

// What a label or a button shows, with the flags it is drawn with; an empty text for any
// other widget.
std::pair<QString, int> shownText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return {label->text(),
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
  }
  // With the mnemonic flag, the ampersand that marks a shortcut key takes no width when the
  // caption is measured.
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return {button->text(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
  return {};
}

// Room a push button's frame takes from its caption on each side.
constexpr int kButtonFrame = 4;

}  // namespace

bool textFits(const QFont& font, const QString& text, const QSize& box, int flags) {
  // The width limits where lines wrap, while the height is practically unbounded, so the result
  // tells how tall the text wants to be. The width is still compared afterwards, because a single
  // long word can stick out of the box.
  const QRect needed =
      QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
  return needed.width() <= box.width() && needed.height() <= box.height();
}

TwipsPage::TwipsPage(QColor background, double pixelsPerTwip, PageOrigin origin, int border)
    : pixelsPerTwip_(pixelsPerTwip), origin_(origin), border_(border) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);
}

TwipScale TwipsPage::scale() const {
  if (origin_ == PageOrigin::Corner)
    return {pixelsPerTwip_, QPointF(border_, border_)};
  const QSizeF screen(kScreenWidth * pixelsPerTwip_, kScreenHeight * pixelsPerTwip_);
  // Only the origin depends on the page's size; the scale stays fixed. A page 800 wide around a
  // screen of 640 starts at x = 80. On a page smaller than the screen the origin stays at 0, so
  // the right and bottom are cut off, not the top left.
  return {pixelsPerTwip_, QPointF(std::max(0.0, (width() - screen.width()) / 2),
                                  std::max(0.0, (height() - screen.height()) / 2))};
}

QSize TwipsPage::pixelSize(double widthTwips, double heightTwips) const {
  return QSize(qRound(widthTwips * pixelsPerTwip_), qRound(heightTwips * pixelsPerTwip_)) +
         QSize(2 * border_, 2 * border_);
}

void TwipsPage::place(QWidget* child, const QRectF& twips, double points, bool growToText) {
  // The page owns the child from here on. Changing the parent also hides a widget, so one placed
  // on a page already visible needs a show() of its own.
  child->setParent(this);
  placed_.push_back({child, twips, points, growToText});
  layOut(placed_.back(), scale());
}

QLabel* TwipsPage::addLabel(const QString& text, const QRectF& twips, const TextStyle& style) {
  auto* label = new QLabel(text);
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
  // Placed last, since layOut() measures the text with the font, alignment and wrapping set above.
  place(label, twips, style.points, style.growToText);
  return label;
}

QWidget* TwipsPage::addPicture(PictureSource picture, const QRectF& twips) {
  auto* box = new PictureBox(std::move(picture));
  place(box, twips);
  return box;
}

void TwipsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const TwipScale scale = this->scale();
  // Each box is worked out again from its twips, never from its current pixels, so rounding does
  // not add up over many resizes.
  for (const Placed& placed : placed_) layOut(placed, scale);
}

void TwipsPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (border_ <= 0)
    return;
  // Four bars rather than a stroked rectangle: no pen joins or half pixels at any ratio.
  QPainter painter(this);
  const QColor colour = palette().color(QPalette::Dark);
  painter.fillRect(0, 0, width(), border_, colour);
  painter.fillRect(0, height() - border_, width(), border_, colour);
  painter.fillRect(0, 0, border_, height(), colour);
  painter.fillRect(width() - border_, 0, border_, height(), colour);
}

void TwipsPage::layOut(const Placed& placed, const TwipScale& scale) const {
  // The pointer turns null when the child is deleted elsewhere; its record stays in the list and
  // is passed over.
  if (!placed.widget)
    return;
  QWidget& widget = *placed.widget;
  QFont font = widget.font();
  if (placed.points > 0) {
    // Starting again from the points undoes any shrinking by an earlier layout. At 1/15 pixel per
    // twip, 12 points are 240 twips, or 16 pixels. The minimum of 1 is there because Qt refuses a
    // pixel size of 0.
    font.setPixelSize(std::max(1, qRound(scale.pixels(placed.points * kTwipsPerPoint))));
    widget.setFont(font);
  }
  QRectF box =
      scale.rect(placed.twips.x(), placed.twips.y(), placed.twips.width(), placed.twips.height());
  if (placed.growToText) {
    // The size hint depends on the font, so this has to follow setFont(). A text needing 120
    // pixels in a box of 100 gains 10 on each side.
    const double needed = widget.sizeHint().width();
    if (needed > box.width())
      box.adjust(-(needed - box.width()) / 2, 0, (needed - box.width()) / 2, 0);
  }
  const QRect pixels = box.toRect();
  widget.setGeometry(pixels);

  const auto [text, flags] = shownText(widget);
  // A font sized in points reports a pixel size of -1. A child placed with `points` 0 and such a
  // font therefore keeps its size, even if its text is too big.
  if (text.isEmpty() || font.pixelSize() <= 0)
    return;
  QSize room = pixels.size();
  // A button of 80 by 24 leaves 72 by 16 for its caption.
  if (qobject_cast<QAbstractButton*>(&widget))
    room -= QSize(2 * kButtonFrame, 2 * kButtonFrame);
  // Goes down one pixel at a time and stops at 1, whether or not the text fits by then. Only the
  // local copy of the font changes here; the widget gets the final size once, below.
  while (font.pixelSize() > 1 && !textFits(font, text, room, flags))
    font.setPixelSize(font.pixelSize() - 1);
  widget.setFont(font);
}

}  // namespace korvelin
