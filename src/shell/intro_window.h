// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

#include "shell/twips_page.h"

namespace korvelin {

// `frmIntro`: the title card that hands over to the main window after `Timer1` runs out.
class IntroWindow : public TwipsPage {
  Q_OBJECT

 public:
  // `pixelsPerTwip`: the main window's scale.
  explicit IntroWindow(double pixelsPerTwip);
  QTimer& Timer1() { return timer1_; }

 signals:
  // `Timer1` ran out, or the window was closed before: the main window is to be shown; the
  // intro then closes.
  void handOver();
  // The card is on screen for the first time.
  void firstPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QTimer timer1_;
  bool painted_ = false;
  bool handedOver_ = false;
};

}  // namespace korvelin
