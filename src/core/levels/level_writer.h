// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "levels/level_file.h"

namespace korvelin {

// The text of a level file holding `bricks` in their order: one brick a line, `Top,Left,code`,
// each line ended by CR LF. Whole numbers have no decimal part; any other number is written
// in the shortest form that reads back to the same value, so reading the text gives `bricks`.
std::string formatLevel(std::span<const BrickRecord> bricks);

}  // namespace korvelin
