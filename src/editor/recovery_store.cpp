// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/recovery_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <limits>
#include <sstream>

#include "levels/level_writer.h"

namespace korvelin::editor {

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

// This location contains the application's name, which has to be set before this is called.
QString RecoveryStore::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/herstel");
}

QString RecoveryStore::fileFor(const QString& levelPath) const {
  // A path can be longer than a file name may be; its digest names the file.
  const QByteArray digest =
      QCryptographicHash::hash(QFile::encodeName(levelPath), QCryptographicHash::Sha256).toHex();
  // 32 hex digits are half of the digest. Should two paths ever share them, kept() tells them
  // apart by the path in the first line.
  return QDir(folder_).filePath(QString::fromLatin1(digest.left(32)));
}

// The path is used exactly as given, so keep(), kept() and drop() must get the same spelling to
// meet in the same file.
bool RecoveryStore::keep(const QString& levelPath, std::span<const BrickRecord> bricks) const {
  if (!QDir().mkpath(folder_))
    return false;
  QSaveFile file(fileFor(levelPath));
  if (!file.open(QIODevice::WriteOnly))
    return false;
  // Encoding turns a line break in the path into %0A, so the path always fits on the first line
  // and the level starts on the second.
  file.write(QUrl::toPercentEncoding(levelPath) + '\n');
  const std::string text = formatLevel(bricks);
  file.write(text.data(), static_cast<qint64>(text.size()));
  return file.commit();
}

// No value means that nothing was kept for this path; an empty list means that a level without
// bricks was.
std::optional<std::vector<BrickRecord>> RecoveryStore::kept(const QString& levelPath) const {
  QFile file(fileFor(levelPath));
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const QByteArray firstLine = file.readLine();
  // The encoded path holds no white space, so trimming takes off only the line break.
  if (QUrl::fromPercentEncoding(firstLine.trimmed()) != levelPath)
    return std::nullopt;
  std::istringstream text(file.readAll().toStdString());
  // Read without a limit, so bricks beyond what the game loads come back too.
  return readLevel(text, std::numeric_limits<std::size_t>::max()).bricks;
}

// Without a kept file this does nothing, so it can be called at any time.
void RecoveryStore::drop(const QString& levelPath) const {
  QFile::remove(fileFor(levelPath));
}

}  // namespace korvelin::editor
