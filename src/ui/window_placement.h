// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace korvelin {

// A title bar with the caption and no close, minimise or maximise button.
void useTitleBarOnly(QWidget& window);
// Maximised; without a window manager to do it, the window is given the screen's free area.
void showMaximised(QWidget& window);
// Pixels per twip of the secondary windows: the scale at which the design screen fills the
// screen, as the main window shows it.
double screenScale(const QWidget& window);

}  // namespace korvelin
