// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "levels/level_file.h"

namespace korvelin::editor {

// Unsaved levels kept when the editor is ended by a signal (a logout, a kill), for the next
// start to offer back: one file a level in the editor's own data folder, holding the level's
// path on its first line and its bricks after it, as level text.
class RecoveryStore {
 public:
  explicit RecoveryStore(QString folder);
  // Beside the author's other application data: ~/.local/share/korvelin-editor/herstel.
  static QString defaultFolder();

  bool keep(const QString& levelPath, std::span<const BrickRecord> bricks) const;
  std::optional<std::vector<BrickRecord>> kept(const QString& levelPath) const;
  void drop(const QString& levelPath) const;

 private:
  QString fileFor(const QString& levelPath) const;

  QString folder_;
};

}  // namespace korvelin::editor
