// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/sprite.h"

namespace korvelin {

// The picture a level file's colour code gives a brick: 1 violet, 2 green, 3 yellow, 4 red.
// Any other code keeps the template brick's picture.
Picture brickPicture(double code, Picture templatePicture);

}  // namespace korvelin
