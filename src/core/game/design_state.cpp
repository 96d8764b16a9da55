// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/design_state.h"

#include <algorithm>

#include "game/playfield.h"

namespace korvelin {

namespace {

// Lays out the main window at fixed positions in twips and picks the bricks in play out of a Box.
// The constructor sets every sprite, label and line itself and leaves the menu to its own
// defaults, so a new object is a complete reset.
Sprite hiddenSource(float left, float top, float width, float height, Picture picture) {
  return {left, top, width, height, false, picture};
}

// The icons differ only in `left`: 3840, 5280 and 6720 lie 1440 apart, leaving 120 twips between
// icons 1320 wide.
Sprite lifeIcon(float left) {
  return {left, 7440, 1320, 360, true, Picture::Paddle};
}

}  // namespace

MainWindowDesign::MainWindowDesign()
    : imgBalletje{5880, 6480, kMediumBallSize, kMediumBallSize, true, Picture::Ball},
      imgPaletje{kPaddleHome, kPaddleTop, kMediumPaddleWidth, 360, true, Picture::Paddle},
      Box{{1560, 3600, kBrickWidth, kBrickHeight, false, Picture::GreenBrick}},
      imgBlauw{hiddenSource(1560, 4320, 435, 240, Picture::VioletBrick)},
      imgGroen{hiddenSource(1560, 4080, 435, 225, Picture::GreenBrick)},
      imgGeel{hiddenSource(2040, 4080, 450, 225, Picture::YellowBrick)},
      imgRood{hiddenSource(2040, 4320, 450, 240, Picture::RedBrick)},
      life1{lifeIcon(3840)},
      life2{lifeIcon(5280)},
      life3{lifeIcon(6720)},
      Line1{0, kFloorTop, kScreenWidth, kFloorTop},
      Label1{"Je hebt nog", 360, 7440, 1575, 375},
      lblKansen{"4", 2040, 7440, 255, 375},
      Label2{"kans(en)", 2520, 7440, 1215, 375},
      Label3{"je  score :", 9360, 7440, 1575, 375},
      lblScore{"0", 10920, 7440, 615, 375},
      lblPauze{"Om te pauzeren : klik op P", 360, 6840, 3615, 375},
      lblEinde{"bye bye", 960, 240, 8295, 6255, false} {}

std::span<const Sprite> bricksInPlay(const std::vector<Sprite>& Box, int NextBox) {
  // Box(0), the template, is never in play; NextBox may lag behind a Box still being filled.
  const std::size_t end = std::min(Box.size(), static_cast<std::size_t>(std::max(NextBox, 1)));
  // With 5 sprites and NextBox 4, `end` is 4 and the span holds Box[1] to Box[3]. An empty Box
  // makes `end` 0, and `first` must then be 0 too, or subspan would start past the end.
  const std::size_t first = std::min<std::size_t>(1, end);
  return std::span<const Sprite>(Box).subspan(first, end - first);
}

}  // namespace korvelin
