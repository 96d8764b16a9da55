// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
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

QIcon programIcon() {
  // The desktop theme's renderings of the icon, so every size the window manager asks for is
  // drawn from one made for it.
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QString(":/icons/hicolor/%1x%1/apps/example.telvex.Korvelin.png").arg(size),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace korvelin
