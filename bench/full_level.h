// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <vector>

#include "levels/level_file.h"
#include "levels/level_limits.h"

namespace korvelin::editor {

// Bricks on the grid in rows over the reachable part of the screen, stacked once it is full.
std::vector<BrickRecord> fullLevel(std::size_t count = kMaxLevelBricks);

// Level 1 of series 1 is full; level 2 holds 40,000 bricks, more than the game loads, as the
// author of a level that grew too large sees it.
struct FullLevel {
  FullLevel();
  QString path() const { return folder.filePath("Data/morvLevel11"); }
  QTemporaryDir folder;
};

// One for the whole run, made when first asked for.
FullLevel& level();

}  // namespace korvelin::editor
