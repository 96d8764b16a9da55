// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "editor_model/kept_file_lock.h"
#include "editor_model/kept_work.h"
#include "editor_model/recovery_places.h"

namespace korvelin::editor {

// The kept file of an editor that has ended, taken by this one while it offers or restores it:
// its lock is held, so that no other editor offers it meanwhile. Letting go of it leaves the
// file for the next start.
class ClaimedFile {
 public:
  ClaimedFile(QString path, std::unique_ptr<KeptFileLock> lock, KeptWorkRead read);

  const QString& path() const { return path_; }
  const KeptWork& work() const { return read_.work; }
  const QStringList& notes() const { return read_.notes; }

  // The author has discarded the work, or it is safe elsewhere.
  void remove();
  // Leaves only `rest` in the file, for the next start; removes the file when that is nothing.
  void keepOnly(const KeptWork& rest);

 private:
  QString path_;
  std::unique_ptr<KeptFileLock> lock_;
  KeptWorkRead read_;
};

// Where the kept work of editors that have ended is found, in every place it may have gone.
class RecoveryStore {
 public:
  // `dataFolder` is the first place: the editor's own data folder.
  explicit RecoveryStore(QString dataFolder);
  // Beside the author's other application data: ~/.local/share/korvelin-editor/herstel; empty
  // when no home is known.
  static QString defaultFolder();

  std::vector<RecoveryPlace> places(const QString& levelFolder) const {
    return recoveryPlaces(dataFolder_, levelFolder);
  }
  // Claims the kept files of editors that have ended for the levels of `levelFolder`. A file
  // that is no kept work is removed, one that cannot be read is left, and both are named on
  // standard error.
  std::vector<ClaimedFile> claim(const QString& levelFolder) const;
  // The other level folders that ended editors kept work for.
  QStringList otherFolders(const QString& levelFolder) const;

 private:
  template <typename Visit>
  void visitKeptFiles(const QString& levelFolder, Visit visit) const;

  QString dataFolder_;
};

// True when the two names lead to one folder.
bool sameFolder(const QString& a, const QString& b);

}  // namespace korvelin::editor
