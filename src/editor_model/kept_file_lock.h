// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

namespace korvelin::editor {

// Tells editors that a kept-work file is in use: by the running editor whose work it holds, or
// by one that is offering or restoring it. The lock is on a companion file, NAME.lock, since
// each atomic write of the kept file replaces its inode; the system lets go of it when the
// process ends in any way, a kill -9 too.
class KeptFileLock {
 public:
  // Takes the lock of the kept file `keptPath`, making its companion if needed. Null when
  // another editor holds it or the companion cannot be made; `reason` then says why.
  static std::unique_ptr<KeptFileLock> take(const QString& keptPath, QString* reason = nullptr);
  static QString companionOf(const QString& keptPath);

  // Lets go, removing the companion while the lock is still held, so that no other editor
  // takes it in between; the next to take it makes it anew.
  ~KeptFileLock();
  KeptFileLock(const KeptFileLock&) = delete;
  KeptFileLock& operator=(const KeptFileLock&) = delete;

 private:
  KeptFileLock(QString companion, int descriptor);

  QString companion_;
  int descriptor_;
};

}  // namespace korvelin::editor
