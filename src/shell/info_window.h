// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/twips_page.h"

namespace korvelin {

// `frmGebruik`: the maker's contact details and the usage agreement.
class InfoWindow : public TwipsPage {
  Q_OBJECT

 public:
  // `pixelsPerTwip`: the main window's scale.
  explicit InfoWindow(double pixelsPerTwip);
  QPlainTextEdit& Text2() { return *text2_; }
  QPushButton& cmdSluit() { return *cmdSluit_; }

 signals:
  // `cmdSluit` was clicked, or the window was closed another way: the main window is to be
  // shown; the info window then closes.
  void agreed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* text2_;
  QPushButton* cmdSluit_;
  bool agreed_ = false;
};

}  // namespace korvelin
