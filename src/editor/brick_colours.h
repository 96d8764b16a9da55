// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include "text/translation_markers.h"

namespace korvelin::editor {

// The four colours a level file's code chooses, by the names the author sees.
struct BrickColour {
  int code;
  const char* name;
};
inline constexpr BrickColour kBrickColours[] = {
    {1, N_("Violet")}, {2, N_("Green")}, {3, N_("Yellow")}, {4, N_("Red")}};

// A brick of that colour as the palette shows it, sharp at device pixel ratios 1 and 2.
QIcon brickIcon(int code);

}  // namespace korvelin::editor
