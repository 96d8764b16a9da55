// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace korvelin {

// A title bar with the caption and no close, minimise or maximise button.
void useTitleBarOnly(QWidget& window);
// Shown and maximised, also when it was shown before and changed since; without a window
// manager to do it, the window is given the screen's free area.
void showMaximised(QWidget& window);

}  // namespace korvelin
