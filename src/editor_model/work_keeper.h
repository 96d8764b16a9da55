// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "editor_model/kept_file_lock.h"
#include "editor_model/kept_work.h"
#include "editor_model/recovery_store.h"

namespace korvelin::editor {

// A file restored from, and what it keeps once the levels taken from it are safe: the older
// version of a level restored from another file.
struct AdoptedFile {
  ClaimedFile file;
  KeptWork rest;
};

// Keeps the unsaved levels of one running editor on disk, in one file of its own, so that a
// kill -9, a crash or a power cut loses at most about a second: shortly after a change, at once
// when asked (a signal), atomically, in the first place that takes it. The file goes when no
// unsaved work is left.
class WorkKeeper : public QObject {
  Q_OBJECT

 public:
  // `unsaved` gives the levels with unsaved work as they stand.
  WorkKeeper(const RecoveryStore& store, std::function<KeptWork()> unsaved,
             QObject* parent = nullptr);
  // What changed since the last write is written first.
  ~WorkKeeper() override;

  // Something changed: the work is written within about a second, however many changes come.
  void changed();
  // Writes now; false when the work could not be kept anywhere.
  bool keepNow();
  // The author chose not to save: the kept file goes, and with it the files restored from.
  void discard();
  // Files whose levels were restored: each is left with its rest once the levels are kept
  // here or saved.
  void adopt(std::vector<AdoptedFile> files);

  // Where the work lies now; empty when nowhere.
  const QString& file() const { return path_; }
  int writes() const { return writes_; }

 signals:
  // Which levels could not be kept and why, for the status bar; empty once they are.
  void trouble(const QString& text);

 private:
  void removeOwn();
  void settleAdopted();
  // A line on standard error, once while it stays the same.
  void say(const QString& line);
  void tellTrouble(const QString& text);

  const RecoveryStore& store_;
  std::function<KeptWork()> unsaved_;
  QTimer delay_;
  QString name_;  // the file's name, the same in every place
  QString path_;
  std::unique_ptr<KeptFileLock> lock_;
  std::vector<AdoptedFile> adopted_;
  bool discarded_ = false;
  int writes_ = 0;
  QString told_;
  QString trouble_;
};

}  // namespace korvelin::editor
