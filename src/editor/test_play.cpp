// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/test_play.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "editor/level_storage.h"

namespace korvelin::editor {

TestPlay::TestPlay(QString game, QObject* parent) : QObject(parent), game_(std::move(game)) {
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  connect(&process_, &QProcess::finished, this, [this] {
    folder_.reset();
    emit ended();
  });
}

QString TestPlay::start(std::span<const BrickRecord> bricks, const QString& programFolder) {
  if (running())
    return QStringLiteral("Het spel loopt al.");
  if (!QFileInfo(game_).isExecutable())
    return QStringLiteral("Het spel is niet gevonden: %1 ontbreekt.").arg(game_);
  folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath("korvelin-editor-XXXXXX"));
  const QString level = folder_->filePath(QStringLiteral("level"));
  const QString failure =
      folder_->isValid() ? saveLevel(level, bricks) : QStringLiteral("Er is geen tijdelijke map.");
  if (!failure.isEmpty()) {
    folder_.reset();
    return QStringLiteral("Het level kan niet tijdelijk worden weggeschreven om te spelen. %1")
        .arg(failure);
  }
  process_.start(game_, {QStringLiteral("--play-level"), level, QStringLiteral("--program-folder"),
                         programFolder});
  if (!process_.waitForStarted()) {
    folder_.reset();
    return QStringLiteral("Het spel kan niet worden gestart: %1").arg(game_);
  }
  return {};
}

QString gameBesideEditor() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvelin"));
}

}  // namespace korvelin::editor
