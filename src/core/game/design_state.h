// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "game/menu.h"
#include "game/sprite.h"

namespace korvelin {

// What every load of the main window shows: its sprites, labels, line and menu.
// Restart replaces the whole of it with a fresh copy; the game fields live elsewhere.
struct MainWindowDesign {
  MainWindowDesign();

  Sprite imgBalletje;
  Sprite imgPaletje;
  // Box[0] is the hidden template; the bricks in play are Box[1] to Box[NextBox - 1].
  std::vector<Sprite> Box;
  Sprite imgBlauw;
  Sprite imgGroen;
  Sprite imgGeel;
  Sprite imgRood;
  Sprite life1;
  Sprite life2;
  Sprite life3;
  LineShape Line1;

  Label Label1;
  Label lblKansen;
  Label Label2;
  Label Label3;
  Label lblScore;
  Label lblPauze;
  Label lblEinde;

  MenuTree menu;
};

// The bricks in play, Box(1) to Box(NextBox - 1), in the order the brick pass meets them.
std::span<const Sprite> bricksInPlay(const std::vector<Sprite>& Box, int NextBox);

}  // namespace korvelin
