// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "levels/level_file.h"
#include "levels/level_problems.h"

namespace korvelin::editor {

struct OpenedLevel {
  std::vector<BrickRecord> bricks;  // exactly the bricks the game loads from the file
  // What is wrong with the file itself (missing, unreadable, reading stopped early, a misaligned
  // line); the bricks' own problems are checked live by the editor.
  std::vector<LevelProblem> fileProblems;
  bool missing = false;  // no file yet: the level starts empty
  bool savable = true;   // false when something other than a plain file stands at the path
  bool damaged = false;  // saving would drop what the game stops reading at
  QString message;       // for the author, in Dutch; empty when the file opened cleanly
};

OpenedLevel openLevel(const QString& path);

// Writes the bricks in the game's format, atomically: the old file stays whole until the new
// one is complete on disk. Returns a message for the author on failure, empty on success.
QString saveLevel(const QString& path, std::span<const BrickRecord> bricks);

}  // namespace korvelin::editor
