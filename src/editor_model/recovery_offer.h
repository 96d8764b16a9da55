// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "editor_model/level_set.h"
#include "editor_model/recovery_store.h"
#include "editor_model/work_keeper.h"

namespace korvelin::editor {

// The kept work of ended editors for the levels of one set, as the author is asked about it:
// the newest version of each level, what damaged files lost, and which older versions of a
// level stay kept. The files are claimed while the offer stands; they stay as they are unless
// the author restores or discards them.
class RecoveryOffer {
 public:
  RecoveryOffer(const RecoveryStore& store, const LevelSet& levels);

  bool empty() const { return files_.empty(); }
  QString levelNames() const;
  const QStringList& notes() const { return notes_; }

  // Hands the newest version of each level to `restore`; returns the files, each with what it
  // is to keep once the restored levels are safe: the older versions.
  std::vector<AdoptedFile> restore(
      const std::function<void(LevelId, std::vector<BrickRecord>)>& restore);
  void discard();

 private:
  struct Version {
    std::size_t file;
    std::size_t level;
  };
  bool isNewest(std::size_t file, std::size_t level) const;

  std::vector<ClaimedFile> files_;
  std::vector<std::pair<LevelId, Version>> newest_;  // in the order of the levels
  QStringList notes_;
};

}  // namespace korvelin::editor
