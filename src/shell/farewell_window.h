// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>
#include <QTimer>

#include "shell/twips_page.h"

namespace korvelin {

// `frmEinde`: the thank-you page; the program ends when `Timer2` runs out, whatever the player
// does meanwhile, or when the window manager closes the page before.
class FarewellWindow : public TwipsPage {
  Q_OBJECT

 public:
  // `picture` is the farewell picture, loaded by the caller from the program folder;
  // `pixelsPerTwip` the main window's scale.
  FarewellWindow(const QImage& picture, double pixelsPerTwip);
  QTimer& Timer2() { return timer2_; }

 signals:
  // The program is to end.
  void timeUp();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QTimer timer2_;
  bool ended_ = false;
};

// The caption of `Label1` as its lines: its runs of blanks part its phrases.
QStringList phraseLines(const QString& caption);

}  // namespace korvelin
