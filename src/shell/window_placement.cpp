// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_placement.h"

#include <QScreen>

namespace korvelin {

// Gives a window its frame and its place on the screen; setWindowFlags hides a window already on
// screen, so the frame is chosen before showMaximised.
void useTitleBarOnly(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void showMaximised(QWidget& window) {
  if (window.isVisible() && window.isMaximized())
    return;
  if (!window.isVisible())
    window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
}

}  // namespace korvelin
