// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/test_play.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <csignal>

#include "editor_model/level_storage.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// The game ends on SIGTERM at once, as after Ctrl+C; a game that does not is killed after this.
constexpr int kEndingMs = 3000;

}  // namespace

TestPlay::TestPlay(QString game, QObject* parent) : QObject(parent), game_(std::move(game)) {
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  // Should the editor be killed outright, the system ends the game too.
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  connect(&process_, &QProcess::finished, this, [this] {
    folder_.reset();
    emit ended();
  });
}

TestPlay::~TestPlay() {
  // No signal of a game ending reaches an editor that is going.
  disconnect(&process_, nullptr, this, nullptr);
  stop();
  folder_.reset();
}

QString TestPlay::start(std::span<const BrickRecord> bricks, const QString& programFolder) {
  stop();
  if (!QFileInfo(game_).isExecutable())
    return QString(_("The game was not found: %1 is missing.")).arg(game_);
  folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath("korvelin-editor-XXXXXX"));
  const QString level = folder_->filePath(QStringLiteral("level"));
  const QString failure =
      folder_->isValid() ? saveLevel(level, bricks) : QString(_("There is no temporary folder."));
  if (!failure.isEmpty()) {
    folder_.reset();
    return QString(_("The level cannot be written away for a while to play it. %1")).arg(failure);
  }
  QStringList arguments{QStringLiteral("--play-level"), level};
  if (!programFolder.isEmpty())
    arguments << QStringLiteral("--program-folder") << programFolder;
  process_.start(game_, arguments);
  if (!process_.waitForStarted()) {
    folder_.reset();
    return QString(_("The game cannot be started: %1")).arg(game_);
  }
  return {};
}

void TestPlay::stop() {
  if (!running())
    return;
  process_.terminate();
  if (!process_.waitForFinished(kEndingMs)) {
    process_.kill();
    process_.waitForFinished();
  }
}

QString gameBesideEditor() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvelin"));
}

}  // namespace korvelin::editor
