// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/recovery_offer.h"

#include <QFileInfo>
#include <algorithm>

#include "text/translation_markers.h"

namespace korvelin::editor {

// Claims the kept files for one level folder and works out which version of each level is the
// newest. newest_ holds positions in files_ and in each file's levels, not copies, so files_ must
// keep its order and contents while newest_ is in use. restore() and discard() both end the offer
// by clearing the two together, after which empty() is true; the notes stay.
RecoveryOffer::RecoveryOffer(const RecoveryStore& store, const LevelSet& levels)
    : files_(store.claim(levels.levelFolder())) {
  for (std::size_t file = 0; file < files_.size(); ++file) {
    notes_ << files_[file].notes();
    const KeptWork& work = files_[file].work();
    for (std::size_t level = 0; level < work.levels.size(); ++level) {
      // The level is known by its file name alone; a name that gives no id is never offered for
      // restoring.
      const std::optional<LevelId> id = levelIdOf(QFileInfo(work.levels[level].path).fileName());
      if (!id)
        continue;
      auto known = std::find_if(newest_.begin(), newest_.end(),
                                [&](const auto& entry) { return entry.first == *id; });
      // The later writing time wins; on a tie the version found first stays.
      if (known == newest_.end())
        newest_.push_back({*id, {file, level}});
      else if (work.written > files_[known->second.file].work().written)
        known->second = {file, level};
    }
  }
  // Sorting moves only the entries of newest_, so the positions they hold stay right.
  std::sort(newest_.begin(), newest_.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.series, a.first.level) < std::pair(b.first.series, b.first.level);
  });
  // Two editors on one level, both ended: neither version is lost.
  for (std::size_t file = 0; file < files_.size(); ++file) {
    // This needs a second pass, since the newest version is known only after all files have been
    // seen.
    const KeptWork& work = files_[file].work();
    for (std::size_t level = 0; level < work.levels.size(); ++level) {
      if (!isNewest(file, level)) {
        notes_ << QString(_("An older version of %1 was kept too, by another editor. Restoring "
                            "takes the newest; the older one stays kept and is offered next "
                            "time."))
                      .arg(QFileInfo(work.levels[level].path).fileName());
      }
    }
  }
}

bool RecoveryOffer::isNewest(std::size_t file, std::size_t level) const {
  return std::any_of(newest_.begin(), newest_.end(), [&](const auto& entry) {
    return entry.second.file == file && entry.second.level == level;
  });
}

QString RecoveryOffer::levelNames() const {
  QStringList names;
  for (const auto& [id, version] : newest_)
    names << QFileInfo(files_[version.file].work().levels[version.level].path).fileName();
  return names.join(QStringLiteral(", "));
}

std::vector<AdoptedFile> RecoveryOffer::restore(
    const std::function<void(LevelId, std::vector<BrickRecord>)>& restore) {
  // The bricks must be handed out before the loop below moves the files away.
  for (const auto& [id, version] : newest_)
    restore(id, files_[version.file].work().levels[version.level].bricks);
  std::vector<AdoptedFile> adopted;
  for (std::size_t file = 0; file < files_.size(); ++file) {
    const KeptWork& work = files_[file].work();
    // The rest keeps its old writing time, so an older version does not pass for a newer one
    // later.
    KeptWork rest{work.folder, work.written, {}};
    for (std::size_t level = 0; level < work.levels.size(); ++level) {
      if (!isNewest(file, level))
        rest.levels.push_back(work.levels[level]);
    }
    // A file is returned even when nothing is left for it to keep. The rest was copied from its
    // work before the move.
    adopted.push_back({std::move(files_[file]), std::move(rest)});
  }
  files_.clear();
  newest_.clear();
  return adopted;
}

void RecoveryOffer::discard() {
  // This removes whole files, so the older versions in them go too.
  for (ClaimedFile& file : files_) file.remove();
  files_.clear();
  newest_.clear();
}

}  // namespace korvelin::editor
