// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "editor_model/level_session.h"

namespace korvelin::editor {

// What the editor shows, for tests that drive it from outside and compare it with the files it
// leaves. With KORVELIN_EDITOR_TRACE naming a file, each change of a level's bricks or of its
// saved state adds a line once the change has settled: the time in ms since the epoch, the
// level's file name, the SHA-1 of its bricks as a level file holds them, and "saved" or
// "unsaved". The recovery question adds "TIME asked LEVELS", and the end of what the editor
// does at its start "TIME ready".
class LevelTrace {
 public:
  // Null when the variable is not set.
  static std::unique_ptr<LevelTrace> fromEnvironment();
  ~LevelTrace();

  // An undo step changes the bricks first and whether they are saved after: the level is
  // written down when the event loop comes round, or at a flush.
  void changed(const LevelSession& level);
  void flush();
  void event(const QString& what);

 private:
  struct Pending {
    QString name;
    QPointer<const LevelDocument> document;
    QPointer<const QUndoStack> stack;
  };

  QFile file_;
  std::vector<Pending> pending_;
  QTimer settle_;
};

}  // namespace korvelin::editor
