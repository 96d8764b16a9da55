// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QPixmap>

namespace korvelin {

namespace {

// Converted once to the format the raster painter blends fastest.
QImage load(const char* resource) {
  // A resource that cannot be read gives a null image, and converting that gives a null image
  // again.
  return QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// The first call decodes all six pictures, whichever one is asked for; later calls only pick one.
// The references stay valid while the program runs, so callers need no copy.
const QImage& spriteImage(Picture picture) {
  static const QImage none;
  static const QImage ball = load(":/pictures/ball.gif");
  static const QImage paddle = load(":/pictures/paddle.gif");
  static const QImage green = load(":/pictures/brick_green.gif");
  static const QImage yellow = load(":/pictures/brick_yellow.gif");
  static const QImage red = load(":/pictures/brick_red.gif");
  static const QImage violet = load(":/pictures/brick_violet.gif");
  switch (picture) {
    case Picture::Ball:
      return ball;
    case Picture::Paddle:
      return paddle;
    case Picture::GreenBrick:
      return green;
    case Picture::YellowBrick:
      return yellow;
    case Picture::RedBrick:
      return red;
    case Picture::VioletBrick:
      return violet;
    // With no default label, a compiler can warn when a new Picture value has no case here.
    case Picture::None:
      break;
  }
  return none;
}

const QImage& logoImage() {
  static const QImage logo = load(":/pictures/logo.gif");
  return logo;
}

// Built anew at each call, unlike the images above; QPixmap needs the GUI application to exist
// first.
QIcon programIcon() {
  return QIcon(QPixmap::fromImage(QImage(":/pictures/icon.gif")));
}

}  // namespace korvelin
