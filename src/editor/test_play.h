// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <span>

#include "levels/level_file.h"

namespace korvelin::editor {

// Runs the game on the level as it stands in the editor, saved or not, through a temporary
// file that lives as long as the game. The game never outlives the editor: it is ended with
// it, and told to end by the system if the editor dies without a word.
class TestPlay : public QObject {
  Q_OBJECT

 public:
  // The game lies beside the editor, in the build tree as well as in the installed games folder.
  explicit TestPlay(QString game, QObject* parent = nullptr);
  ~TestPlay() override;

  // Starts the game, ending one that runs already; `programFolder` (may be empty: the game's
  // own) gives the sounds and pictures. Returns a message for the author when the game cannot
  // be started, empty otherwise.
  QString start(std::span<const BrickRecord> bricks, const QString& programFolder);
  // Ends the game at once, without its farewell, and removes the temporary folder.
  void stop();
  bool running() const { return process_.state() != QProcess::NotRunning; }

 signals:
  void ended();

 private:
  QString game_;
  QProcess process_;
  std::unique_ptr<QTemporaryDir> folder_;
};

// The game program beside the running editor.
QString gameBesideEditor();

}  // namespace korvelin::editor
