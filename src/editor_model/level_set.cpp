// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/level_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "levels/level_file.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Maps a chosen folder to a level folder, and keeps one lazily opened session for each level in
// it. Paths and session slots both derive from the series and level numbers, so a level always
// finds its own file and session. Saving elsewhere first writes all levels to the new folder and
// only then moves the sessions there, so a failure leaves the set on its old folder.
const QString kDataName = QString::fromLatin1(kLevelFolderName.data(), kLevelFolderName.size());

QString programFolderOf(const QString& levelFolder) {
  const QFileInfo info(levelFolder);
  return info.fileName() == kDataName ? info.absolutePath() : QString();
}

// Copies a level file that was never opened byte for byte, so that it is not rewritten.
QString copyFile(const QString& from, const QString& to) {
  QFile source(from);
  QSaveFile target(to);
  // The steps run in order and the first failure ends them. Without a commit the temporary file is
  // dropped and an existing target stays as it was. The source is read whole before the commit, so
  // copying a file onto itself works too.
  if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to).absolutePath()) ||
      !target.open(QIODevice::WriteOnly) || target.write(source.readAll()) != source.size() ||
      !target.commit()) {
    return QString(_("%1 cannot be copied to %2.")).arg(from, to);
  }
  return {};
}

}  // namespace

// A folder named as kDataName counts even when it is empty; any other must already hold level
// files, or the path below it is returned, which need not exist yet.
QString levelFolderFor(const QString& chosen) {
  const QString folder = QFileInfo(chosen).absoluteFilePath();
  if (QFileInfo(folder).fileName() == kDataName ||
      holdsLevelFiles(QFile::encodeName(folder).toStdString()))
    return folder;
  return QDir(folder).filePath(kDataName);
}

std::optional<LevelId> levelIdOf(const QString& name) {
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      if (name == QString::fromStdString(levelFileName(series, level)))
        return LevelId{series, level};
    }
  }
  return std::nullopt;
}

LevelSet::LevelSet(const QString& chosen)
    : levelFolder_(levelFolderFor(chosen)), programFolder_(programFolderOf(levelFolder_)) {}

std::size_t LevelSet::slot(LevelId id) {
  // Both numbers start at 1: with three levels a series, series 2 level 3 gets slot (2 - 1) * 3 +
  // 3 - 1 = 5.
  return static_cast<std::size_t>((id.series - 1) * kLevelsPerSeries + id.level - 1);
}

QString LevelSet::pathOf(LevelId id) const {
  return QDir(levelFolder_).filePath(QString::fromStdString(levelFileName(id.series, id.level)));
}

LevelSession& LevelSet::session(LevelId id) {
  std::unique_ptr<LevelSession>& session = sessions_[slot(id)];
  if (!session)
    session = std::make_unique<LevelSession>(pathOf(id));
  return *session;
}

LevelSession* LevelSet::opened(LevelId id) const {
  return sessions_[slot(id)].get();
}

std::vector<LevelSession*> LevelSet::modified() const {
  std::vector<LevelSession*> all;
  for (const auto& session : sessions_) {
    if (session && session->isModified())
      all.push_back(session.get());
  }
  return all;
}

QString LevelSet::saveAllTo(const QString& chosen) {
  // Serves only to work out paths; it opens no sessions.
  LevelSet target(chosen);
  QStringList failures;
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      const LevelId id{series, level};
      const LevelSession* session = opened(id);
      QString failure;
      // An opened level with neither bricks nor changes is skipped, and so is an unopened one
      // without a file.
      if (session && session->isWorthWriting())
        failure = session->writeCopy(target.pathOf(id));
      else if (!session && QFileInfo(pathOf(id)).isFile())
        failure = copyFile(pathOf(id), target.pathOf(id));
      if (!failure.isEmpty())
        failures << failure;
    }
  }
  // Levels written before a failure stay in the new folder, but no session has moved yet.
  if (!failures.isEmpty())
    return failures.join(QLatin1Char('\n'));
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      if (LevelSession* session = opened({series, level}))
        session->moveTo(target.pathOf({series, level}));
    }
  }
  levelFolder_ = target.levelFolder_;
  programFolder_ = target.programFolder_;
  return {};
}

}  // namespace korvelin::editor
