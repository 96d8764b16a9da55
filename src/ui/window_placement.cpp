// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QScreen>

#include "ui/twips.h"

namespace korvelin {

// Frames and maximises a window and gives the scale that fits its screen; a window already visible
// is left as it is, even if not maximised.
void useTitleBarOnly(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void showMaximised(QWidget& window) {
  if (window.isVisible())
    return;
  // Set before showing, so the size holds where nothing carries out the maximising.
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
}

double screenScale(const QWidget& window) {
  return TwipScale::fit(window.screen()->availableGeometry().size()).factor;
}

}  // namespace korvelin
