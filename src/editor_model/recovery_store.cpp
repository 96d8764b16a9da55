// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "text/error_line.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Finds the files in which ended editors left unsaved levels and hands them over under lock. claim
// and otherFolders both walk the places through visitKeptFiles, read a file's header first and
// then try its lock, which can be had only when no other editor holds the file. A file that claim
// offers stays locked inside its ClaimedFile, whereas otherFolders lets each lock go at once.
constexpr std::string_view kProgram = "korvelin-editor";

void say(const QString& text) {
  printErrorLine(text.toStdString(), kProgram);
}

// A companion lock left by an editor killed as it removed its kept file: taking the lock
// removes it.
void removeOrphanLock(const QString& companion) {
  const QString kept = companion.chopped(QStringLiteral(".lock").size());
  // While the kept file exists its lock may belong to a running editor, so only a lock without its
  // file is touched.
  if (!QFileInfo::exists(kept))
    KeptFileLock::take(kept);
}

}  // namespace

ClaimedFile::ClaimedFile(QString path, std::unique_ptr<KeptFileLock> lock, KeptWorkRead read)
    : path_(std::move(path)), lock_(std::move(lock)), read_(std::move(read)) {}

void ClaimedFile::remove() {
  // Deleted while the lock is still held, so that no other editor can claim the file in between.
  QFile::remove(path_);
  lock_.reset();
}

void ClaimedFile::keepOnly(const KeptWork& rest) {
  if (rest.levels.empty()) {
    remove();
    return;
  }
  // Should it fail, the file keeps all it held, and offers it all again.
  writeKeptWork(path_, rest);
  read_.work = rest;
}

RecoveryStore::RecoveryStore(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

QString RecoveryStore::defaultFolder() {
  // Without a home the data folder would lie at the root of the file system.
  if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
    return {};
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/herstel");
}

template <typename Visit>
void RecoveryStore::visitKeptFiles(const QString& levelFolder, Visit visit) const {
  for (const RecoveryPlace& place : places(levelFolder)) {
    if (!isTrusted(place))
      continue;
    const QDir folder(place.folder);
    // The names are listed before the first visit, so a visit may delete files from the folder.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
      if (isKeptWorkName(name))
        visit(folder.filePath(name));
      else if (name.endsWith(QStringLiteral(".lock")) && isKeptWorkName(name.chopped(5)))
        removeOrphanLock(folder.filePath(name));
    }
  }
}

std::vector<ClaimedFile> RecoveryStore::claim(const QString& levelFolder) const {
  using Verdict = KeptWorkRead::Verdict;
  std::vector<ClaimedFile> claimed;
  visitKeptFiles(levelFolder, [&](const QString& path) {
    // Read without the lock, to pass over files for another folder early. One that does not read
    // as kept work goes on, to be judged under the lock.
    const KeptWorkRead header = readKeptWork(path, true);
    if (header.verdict == Verdict::Work && !sameFolder(header.work.folder, levelFolder))
      return;
    auto lock = KeptFileLock::take(path);
    if (!lock)
      return;  // its editor runs, or another offers it
    // Read again in full, as the file may have changed before the lock was taken.
    KeptWorkRead read = readKeptWork(path);
    if (read.verdict == Verdict::NotKeptWork) {
      say(QString(_("%1 is no kept work (%2) and was removed")).arg(path, read.problem));
      ClaimedFile(path, std::move(lock), std::move(read)).remove();
    } else if (read.verdict != Verdict::Work) {
      say(QString(_("%1 is not restored: %2")).arg(path, read.problem));
    } else if (read.work.levels.empty()) {
      say(QString(_("%1 held no level that could still be read and was removed. %2"))
              .arg(path, read.notes.join(QLatin1Char(' '))));
      ClaimedFile(path, std::move(lock), std::move(read)).remove();
    } else {
      claimed.emplace_back(path, std::move(lock), std::move(read));
    }
  });
  return claimed;
}

QStringList RecoveryStore::otherFolders(const QString& levelFolder) const {
  QStringList folders;
  visitKeptFiles(levelFolder, [&](const QString& path) {
    const KeptWorkRead header = readKeptWork(path, true);
    if (header.verdict != KeptWorkRead::Verdict::Work ||
        sameFolder(header.work.folder, levelFolder))
      return;
    // The temporary lock is released at the end of this statement; only whether it could be had
    // counts.
    const bool ended = KeptFileLock::take(path) != nullptr;
    const QString folder = QDir::cleanPath(header.work.folder);
    if (ended && !folders.contains(folder))
      folders << folder;
  });
  return folders;
}

bool sameFolder(const QString& a, const QString& b) {
  if (QDir::cleanPath(a) == QDir::cleanPath(b))
    return true;
  // Follows symbolic links. The path is empty for a folder that does not exist, so without the
  // check two missing folders would count as the same.
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace korvelin::editor
