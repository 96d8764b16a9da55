// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "levels/level_file.h"

namespace korvelin::editor {

// Bricks travel through the clipboard as level text, so they can be pasted into a text editor
// and level lines copied from one can be pasted here.
void copyBricks(std::span<const BrickRecord> bricks);
std::vector<BrickRecord> clipboardBricks();

}  // namespace korvelin::editor
