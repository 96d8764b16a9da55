// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <span>
#include <vector>

#include "levels/level_file.h"

namespace korvelin::editor {

// Bricks travel through the clipboard as level text, so they can be pasted into a text editor
// and level lines copied from one can be pasted here.
void copyBricks(std::span<const BrickRecord> bricks);

struct ClipboardBricks {
  std::vector<BrickRecord> bricks;
  bool text = false;  // the clipboard holds text at all
  // Where reading stopped at something that is no level text ("regel 3, kolom 5"); empty when
  // it was read to its end or to the bricks asked for.
  QString stopped;
};

// Reads at most `most` bricks, so that a clipboard of millions is not read to its end only to
// be refused, and stops, as the game does in a level file, at the first value that is no
// number.
ClipboardBricks clipboardBricks(std::size_t most);

}  // namespace korvelin::editor
