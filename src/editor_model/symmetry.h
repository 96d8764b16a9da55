// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor_model/index_ranges.h"
#include "editor_model/level_document.h"
#include "editor_model/place_rule.h"
#include "game/playfield.h"

namespace korvelin::editor {

// The playfield's middle, the axes of the field's mirrors: a brick with its left edge at Left
// has its mirror image's left edge at 11550 - Left.
inline constexpr double kMiddleX = kScreenWidth / 2;
inline constexpr double kMiddleY = kScreenHeight / 2;

// The mirror image about the playfield's vertical middle, the axis of a symmetric level.
PlaceRule fieldMirror();
BrickRecord mirrored(const BrickRecord& brick);

// True when a brick lies across the middle, so that it is its own mirror image.
bool liesAcrossMiddle(const BrickRecord& brick);

// The bricks that are not selected themselves but lie exactly where a selected brick's mirror
// image lies: in symmetric drawing they move along, mirrored.
IndexRanges mirrorPartners(const LevelDocument& document);

}  // namespace korvelin::editor
