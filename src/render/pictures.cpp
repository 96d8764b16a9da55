// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace korvelin {

namespace {

// A window being resized asks for a new size at every step; beyond this many sizes the
// renderings are dropped and made again as needed.
constexpr std::size_t kSizesKept = 32;

class Drawing {
 public:
  explicit Drawing(const char* resource) : renderer_(QString(resource)) {}

  const QImage& at(QSize devicePixels) {
    static const QImage none;
    if (devicePixels.isEmpty())
      return none;
    const std::pair key(devicePixels.width(), devicePixels.height());
    if (const auto found = renderings_.find(key); found != renderings_.end())
      return found->second;
    if (renderings_.size() >= kSizesKept)
      renderings_.clear();
    // Premultiplied: the format the raster painter blends fastest.
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer_.render(&painter);
    painter.end();
    return renderings_.emplace(key, std::move(image)).first->second;
  }

 private:
  QSvgRenderer renderer_;
  std::map<std::pair<int, int>, QImage> renderings_;
};

}  // namespace

const QImage& spriteImage(Picture picture, QSize devicePixels) {
  static Drawing ball(":/pictures/ball.svg");
  static Drawing paddle(":/pictures/paddle.svg");
  static Drawing green(":/pictures/brick_green.svg");
  static Drawing yellow(":/pictures/brick_yellow.svg");
  static Drawing red(":/pictures/brick_red.svg");
  static Drawing violet(":/pictures/brick_violet.svg");
  switch (picture) {
    case Picture::Ball:
      return ball.at(devicePixels);
    case Picture::Paddle:
      return paddle.at(devicePixels);
    case Picture::GreenBrick:
      return green.at(devicePixels);
    case Picture::YellowBrick:
      return yellow.at(devicePixels);
    case Picture::RedBrick:
      return red.at(devicePixels);
    case Picture::VioletBrick:
      return violet.at(devicePixels);
    case Picture::None:
      break;
  }
  static const QImage none;
  return none;
}

const QImage& logoImage(QSize devicePixels) {
  static Drawing logo(":/pictures/logo.svg");
  return logo.at(devicePixels);
}

namespace {

// The game's icon in the desktop theme's renderings, so every size the window manager asks for
// is drawn from one made for it. Each is read when asked for and not kept: the window manager
// takes a copy, and the game never shows the icon itself.
class ProgramIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int wanted = std::max(size.width(), size.height());
    const auto made = std::find_if(std::begin(kSizes), std::end(kSizes),
                                   [wanted](int side) { return side >= wanted; });
    const int side = made != std::end(kSizes) ? *made : kSizes[std::size(kSizes) - 1];
    // Read as an image: a pixmap read from a file would stay in the toolkit's pixmap cache.
    const QImage rendering(
        QString(":/icons/hicolor/%1x%1/apps/example.telvex.Korvelin.png").arg(side));
    if (rendering.size() == size || rendering.isNull())
      return QPixmap::fromImage(rendering);
    return QPixmap::fromImage(
        rendering.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (const int side : kSizes) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new ProgramIconEngine; }
  QString key() const override { return QStringLiteral("korvelin-program-icon"); }

 private:
  static constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
};

}  // namespace

QIcon programIcon() {
  return QIcon(new ProgramIconEngine);
}

}  // namespace korvelin
