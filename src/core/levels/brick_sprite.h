// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/sprite.h"
#include "levels/level_file.h"

namespace korvelin {

// The picture a level file's colour code chooses: 1 violet, 2 green, 3 yellow, 4 red; none
// for any other code.
std::optional<Picture> colourPicture(double code);

// The picture a brick of that code gets: any code but 1 to 4 keeps the template's picture.
Picture brickPicture(double code, Picture templatePicture);

// The brick a level record makes: a visible copy of the template Box(0) at the record's place,
// with the picture its colour code chooses.
Sprite brickSprite(const BrickRecord& record, const Sprite& templateBrick);

}  // namespace korvelin
