// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "game/menu.h"
#include "game/sprite.h"

namespace korvelin {

// What every load of the main window shows: its sprites, labels, line and menu, named as the
// game's window names its controls (img: a picture, lbl: a label, mnu: a menu item).
// Restart replaces the whole of it with a fresh copy; the game fields live elsewhere.
struct MainWindowDesign {
  MainWindowDesign();

  Sprite imgBalletje;  // the ball ("balletje")
  Sprite imgPaletje;   // the paddle ("paletje")
  // Box[0] is the hidden template; the bricks in play are Box[1] to Box[NextBox - 1].
  std::vector<Sprite> Box;
  // The hidden sources of the four brick pictures, by colour code 1 to 4. "Blauw" (blue) holds
  // the violet picture: code 1 gives violet bricks.
  Sprite imgBlauw;
  Sprite imgGroen;  // green, code 2
  Sprite imgGeel;   // yellow, code 3
  Sprite imgRood;   // red, code 4
  // The spare paddles in the status row, shown while that many chances remain.
  Sprite life1;
  Sprite life2;
  Sprite life3;
  LineShape Line1;  // the red floor line under the paddle: a ball past it is lost

  Label Label1;     // "Je hebt nog" (you have ... left)
  Label lblKansen;  // the chances left
  Label Label2;     // "kans(en)" (chance(s))
  Label Label3;     // "je  score :"
  Label lblScore;   // the score
  Label lblPauze;   // "Om te pauzeren : klik op P" (press P to pause)
  Label lblEinde;   // "bye bye", shown by Stop

  MenuTree menu;
};

// The bricks in play, Box(1) to Box(NextBox - 1), in the order the brick pass meets them.
std::span<const Sprite> bricksInPlay(const std::vector<Sprite>& Box, int NextBox);

}  // namespace korvelin
