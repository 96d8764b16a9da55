// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/farewell_window.h"

#include <QCloseEvent>
#include <QRegularExpression>

#include "render/colours.h"
#include "shell/window_placement.h"

namespace korvelin {

namespace {

using namespace colours;

constexpr int kTimer2Ms = 3500;
const char* const kLabel1 =
    "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je "
    "moeite en ...          tot een volgende keer !";

}  // namespace

FarewellWindow::FarewellWindow(const QImage& picture, double pixelsPerTwip)
    : TwipsPage(kPeach, pixelsPerTwip, PageOrigin::Centred) {
  setWindowTitle("ZELMO FRAVIK");
  useTitleBarOnly(*this);
  setAttribute(Qt::WA_DeleteOnClose);

  addPicture([picture](QSize) { return picture; }, {3120, 0, 6375, 6255})->setObjectName("imgKind");
  const TextStyle navy{kNavy, 15.75};
  addLabel("Bedankt. ", {3960, 6120, 1455, 495}, navy)->setObjectName("Label2");
  TextStyle wrapped = navy;
  wrapped.wrap = true;
  QLabel* label1 = addLabel(phraseLines(kLabel1).join('\n'), {3960, 6600, 4815, 1455}, wrapped);
  label1->setObjectName("Label1");
  label1->setAccessibleName(kLabel1);

  timer2_.setSingleShot(true);
  timer2_.setInterval(kTimer2Ms);
  connect(&timer2_, &QTimer::timeout, this, &QWidget::close);
  timer2_.start();
}

void FarewellWindow::closeEvent(QCloseEvent* event) {
  // Closed by the window manager, it ends the program as its timer would; the window stays
  // until the program is gone.
  if (!ended_) {
    ended_ = true;
    timer2_.stop();
    emit timeUp();
  }
  event->ignore();
}

QStringList phraseLines(const QString& caption) {
  // The designer spaced the phrases so that each wraps onto a line of its own; fonts differ,
  // so the runs of blanks are read as the line breaks they were meant to be.
  return caption.split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts);
}

}  // namespace korvelin
