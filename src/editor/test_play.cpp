// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/test_play.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "levels/level_writer.h"

namespace korvelin::editor {

TestPlay::TestPlay(QString game, QObject* parent) : QObject(parent), game_(std::move(game)) {
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  connect(&process_, &QProcess::finished, this, [this] {
    level_.reset();
    emit ended();
  });
}

QString TestPlay::start(std::span<const BrickRecord> bricks, const QString& programFolder) {
  if (running())
    return QStringLiteral("Het spel loopt al.");
  if (!QFileInfo(game_).isExecutable())
    return QStringLiteral("Het spel is niet gevonden: %1 ontbreekt.").arg(game_);
  level_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("korvelin-level-XXXXXX"));
  const std::string text = formatLevel(bricks);
  const auto size = static_cast<qint64>(text.size());
  if (!level_->open() || level_->write(text.data(), size) != size || !level_->flush()) {
    level_.reset();
    return QStringLiteral(
        "Het level kan niet tijdelijk worden weggeschreven om te spelen; "
        "misschien is de schijf vol.");
  }
  level_->close();
  process_.start(game_, {QStringLiteral("--play-level"), level_->fileName(),
                         QStringLiteral("--program-folder"), programFolder});
  if (!process_.waitForStarted()) {
    level_.reset();
    return QStringLiteral("Het spel kan niet worden gestart: %1").arg(game_);
  }
  return {};
}

QString gameBesideEditor() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvelin"));
}

}  // namespace korvelin::editor
