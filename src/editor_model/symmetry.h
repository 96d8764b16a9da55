// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "editor_model/index_ranges.h"
#include "editor_model/level_document.h"
#include "editor_model/place_rule.h"
#include "game/playfield.h"

namespace korvelin::editor {

// The playfield's middle, the axes of the field's mirrors: a brick with its left edge at Left
// has its mirror image's left edge at 11550 - Left.
inline constexpr double kMiddleX = kScreenWidth / 2;
inline constexpr double kMiddleY = kScreenHeight / 2;
// The axis of symmetric drawing top to bottom: the middle of the rows the game's levels fill
// (Top 480 to 4260), on which level 32's diamond turns; it maps the game's grid onto itself.
inline constexpr double kAxisY = 2482.5;

// Which mirrors symmetric drawing keeps: about the playfield's vertical middle, about the
// horizontal axis, or both, when a brick has three images.
struct Symmetry {
  bool leftRight = false;
  bool upDown = false;
  bool any() const { return leftRight || upDown; }
};

// The mirror image about the playfield's vertical middle, the axis of a symmetric level.
PlaceRule fieldMirror();
BrickRecord mirrored(const BrickRecord& brick);

// True when a brick lies across the middle, so that it is its own mirror image.
bool liesAcrossMiddle(const BrickRecord& brick);

// A mirror image of a brick and how a move of the brick moves it: 1, or -1 where mirrored.
struct MirrorImage {
  BrickRecord brick;
  int signX;
  int signY;
};
// The images the symmetry gives a brick, leaving out those that are the brick itself (a brick
// across an axis is its own image about it).
std::vector<MirrorImage> mirrorImages(const BrickRecord& brick, Symmetry symmetry);

// What a move of the selection moves, each group with the signs of its shift: the selection,
// and in symmetric drawing the mirror images of its bricks, mirrored. Of a pair (or four) that is
// chosen whole, the bricks on the side of `reference` (the brick taken hold of; without one,
// the left and upper side) move as the mouse or the keys say and the others mirrored, so that
// the pair stays symmetric.
struct MovingGroup {
  IndexRanges bricks;
  int signX;
  int signY;
};
std::vector<MovingGroup> movingGroups(const LevelDocument& document, Symmetry symmetry,
                                      std::optional<std::size_t> reference);

}  // namespace korvelin::editor
