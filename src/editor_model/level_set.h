// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "editor_model/level_session.h"
#include "game/series.h"

namespace korvelin::editor {

// One of the nine levels: series and level, 1 to 3 each.
struct LevelId {
  int series = 1;
  int level = 1;
  friend bool operator==(const LevelId&, const LevelId&) = default;
};

// The nine levels of one folder, each opened when first shown and kept while the editor runs.
class LevelSet {
 public:
  // `chosen` is a program folder (its Data holds the levels) or a folder of levels itself; a
  // folder with no level files becomes a program folder whose Data is made on saving.
  explicit LevelSet(const QString& chosen);

  const QString& levelFolder() const { return levelFolder_; }
  // The program folder the levels belong to, for test play; empty when they lie elsewhere.
  const QString& programFolder() const { return programFolder_; }
  QString pathOf(LevelId id) const;

  LevelSession& session(LevelId id);
  // The level if it has been opened, else null.
  LevelSession* opened(LevelId id) const;
  std::vector<LevelSession*> modified() const;

  // Writes every level into the folder `chosen` stands for, as the editor holds it (one not
  // opened yet as its file is), and goes on there. Returns a message for the author when a
  // level could not be written; the set then stays where it was.
  QString saveAllTo(const QString& chosen);

 private:
  static std::size_t slot(LevelId id);

  QString levelFolder_;
  QString programFolder_;
  std::array<std::unique_ptr<LevelSession>, kSeriesCount * kLevelsPerSeries> sessions_;
};

// The level folder a chosen folder stands for, as LevelSet takes it.
QString levelFolderFor(const QString& chosen);
// The level whose file bears `name`, if any.
std::optional<LevelId> levelIdOf(const QString& name);

}  // namespace korvelin::editor
