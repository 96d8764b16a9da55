// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QUndoStack>
#include <memory>

#include "editor/author_dialogs.h"
#include "editor/brick_tool.h"
#include "editor/level_canvas.h"
#include "editor/level_document.h"
#include "editor/placement.h"
#include "editor/problem_list.h"
#include "editor/test_play.h"

class QComboBox;
class QSpinBox;

namespace korvelin::editor {

// The level editor's main window: a level of one of the three series, drawn as the game draws
// it, with its menus, palette, problems panel and test play.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogs` may be null: message boxes on this window are used then.
  EditorWindow(QString programFolder, QString game, AuthorDialogs* dialogs = nullptr);
  ~EditorWindow() override;

  // Opens level `level` of `series` (1 to 3 each), asking first about unsaved changes; false
  // when the author cancels.
  bool chooseLevel(int series, int level);
  QString levelPath() const;

  LevelDocument& document() { return document_; }
  QUndoStack& undoStack() { return stack_; }
  LevelCanvas& canvas() { return *canvas_; }
  ProblemList& problems() { return *problems_; }
  TestPlay& testPlay() { return testPlay_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildActions();
  void buildFileMenu();
  QMenu* buildEditMenu();
  void buildNudgeMenu(QMenu* edit);
  void buildColourMenu();
  void buildToolBar();
  void buildStatusBar();
  QAction* addAction(QMenu* menu, const QString& name, const QString& text, const QKeySequence& key,
                     const QString& tip);
  void load();
  bool save();
  bool settleUnsaved();
  void startTestPlay();
  void pickColour(int code);
  void updateTitle();
  void updateCounts();

  QString programFolder_;
  std::unique_ptr<QtAuthorDialogs> ownDialogs_;
  AuthorDialogs& dialogs_;
  LevelDocument document_;
  QUndoStack stack_;
  Placement placement_;
  LevelCanvas* canvas_;
  ProblemList* problems_;
  BrickTool tool_;
  TestPlay testPlay_;
  QComboBox* levelChoice_ = nullptr;
  QSpinBox* grid_ = nullptr;
  QLabel* pointer_ = nullptr;
  QLabel* counts_ = nullptr;
  QLabel* problemCounts_ = nullptr;
  int series_ = 1;
  int level_ = 1;
  QString unsavable_;  // why the level cannot be saved; empty when it can
};

}  // namespace korvelin::editor
