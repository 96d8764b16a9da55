// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <memory>

#include "editor/level_session.h"

namespace korvelin::editor {

// What the editor shows, for tests that drive it from outside and compare it with the files it
// leaves. With KORVELIN_EDITOR_TRACE naming a file, each change of a level's bricks or of its
// saved state adds a line: the time in ms since the epoch, the level's file name, the SHA-1 of
// its bricks as a level file holds them, and "saved" or "unsaved".
class LevelTrace {
 public:
  // Null when the variable is not set.
  static std::unique_ptr<LevelTrace> fromEnvironment();
  void note(const LevelSession& level);

 private:
  QFile file_;
};

}  // namespace korvelin::editor
