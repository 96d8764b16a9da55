// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the game's windows.
namespace korvelin::colours {

inline const QColor kBlue(0, 0, 255);
inline const QColor kCyan(0, 255, 255);
inline const QColor kDarkGreen(0, 128, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kLightCyan(128, 255, 255);
inline const QColor kLightGrey(224, 224, 224);
inline const QColor kNavy(0, 0, 128);
inline const QColor kPaleYellow(255, 255, 192);
inline const QColor kPeach(255, 224, 192);
inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);

}  // namespace korvelin::colours
