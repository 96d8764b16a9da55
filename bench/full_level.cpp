// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "full_level.h"

#include <QDir>

#include "editor_model/level_storage.h"

namespace korvelin::editor {

// Lays bricks on a grid of 24 rows by 24 columns and saves two such levels in the temporary folder
// that the editor benchmarks share through one static object.
std::vector<BrickRecord> fullLevel(std::size_t count) {
  std::vector<BrickRecord> bricks;
  for (std::size_t i = 0; i < count; ++i) {
    // The grid has 576 places: brick 576 lands on brick 0 again, at top 300, left 150.
    bricks.push_back({static_cast<float>(300 + (i / 24 % 24) * 225),
                      static_cast<float>(150 + (i % 24) * 480), static_cast<double>(i % 4 + 1)});
  }
  return bricks;
}

FullLevel::FullLevel() {
  QDir(folder.path()).mkdir("Data");
  saveLevel(path(), fullLevel());
  saveLevel(folder.filePath("Data/morvLevel12"), fullLevel(40000));
}

FullLevel& level() {
  static FullLevel level;
  return level;
}

}  // namespace korvelin::editor
