// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/intro_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QScreen>

#include "render/colours.h"
#include "render/pictures.h"

namespace korvelin {

namespace {

using namespace colours;

constexpr double kWidth = 7890;
constexpr double kHeight = 5550;
constexpr int kTimer1Ms = 3000;
// The thin fixed border round the card, in pixels.
constexpr int kBorder = 1;

// `FrameIntro`; every other control lies inside it and is placed from its corner.
const QRectF kFrame(360, 240, 7200, 5010);

QRectF inFrame(double left, double top, double width, double height) {
  return {kFrame.left() + left, kFrame.top() + top, width, height};
}

}  // namespace

IntroWindow::IntroWindow(double pixelsPerTwip)
    : TwipsPage(kLightGrey, pixelsPerTwip, PageOrigin::Corner, kBorder) {
  // No title bar and no taskbar entry; the window draws its own thin border.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(pixelSize(kWidth, kHeight));
  move(screen()->availableGeometry().center() - rect().center());

  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  place(frame, kFrame);

  addPicture(logoImage, inFrame(120, 240, 3255, 2175))->setObjectName("imgLogo");
  const TextStyle title{kRed, 32.25, true, Qt::AlignHCenter, false, false, true};
  addLabel("Zelmo", inFrame(4320, 120, 1530, 765), title);
  addLabel("Fravik", inFrame(4080, 840, 2130, 765), title);
  TextStyle green = title;
  green.colour = kDarkGreen;
  addLabel("Korvelin", inFrame(3795, 1560, 2850, 765), green);
  addLabel("Versie 1.0", inFrame(4560, 2400, 1125, 285),
           {kBlue, 12, true, Qt::AlignHCenter, false, false, true});
  addLabel(" DEZE SOFTWARE IS \"FREEWARE\" (GRATIS).", inFrame(1200, 3120, 4695, 255),
           {kBlue, 9.75});
  addLabel("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO TELVEX\" VOOR MEER UITLEG.",
           inFrame(1200, 3600, 5055, 615), {kBlue, 9.75, true, Qt::AlignHCenter, false, true});
  addLabel("Met dank aan : alle testers en spelers", inFrame(840, 4320, 6015, 375), {kRed, 9.75});

  timer1_.setSingleShot(true);
  timer1_.setInterval(kTimer1Ms);
  connect(&timer1_, &QTimer::timeout, this, &QWidget::close);
  timer1_.start();
}

void IntroWindow::closeEvent(QCloseEvent* event) {
  // Closed by its timer or by the window manager, it hands over at once, and only once.
  if (!handedOver_) {
    handedOver_ = true;
    timer1_.stop();
    emit handOver();
  }
  event->accept();
}

void IntroWindow::paintEvent(QPaintEvent* event) {
  TwipsPage::paintEvent(event);
  if (!painted_) {
    painted_ = true;
    emit firstPainted();
  }
}

}  // namespace korvelin
