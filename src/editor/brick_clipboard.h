// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "levels/level_file.h"

namespace korvelin::editor {

// Bricks travel through the clipboard as level text, so they can be pasted into a text editor
// and level lines copied from one can be pasted here.
void copyBricks(std::span<const BrickRecord> bricks);
// Reads at most `most` bricks, so that a clipboard of millions is not read to its end only to
// be refused.
std::vector<BrickRecord> clipboardBricks(std::size_t most);

}  // namespace korvelin::editor
