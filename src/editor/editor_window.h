// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QUndoGroup>
#include <memory>

#include "desktop/termination_signals.h"
#include "editor/author_dialogs.h"
#include "editor/draw_tool.h"
#include "editor/field_keys.h"
#include "editor/help_window.h"
#include "editor/level_canvas.h"
#include "editor/problem_list.h"
#include "editor/properties_panel.h"
#include "editor/select_tool.h"
#include "editor/shape_tool.h"
#include "editor/test_play.h"
#include "editor_model/level_set.h"
#include "editor_model/level_trace.h"
#include "editor_model/placement.h"
#include "editor_model/recovery_store.h"
#include "editor_model/work_keeper.h"

class QComboBox;
class QSpinBox;

namespace korvelin::editor {

// The level editor's main window: the nine levels of a folder, each drawn as the game draws
// it, with its own undo history, and around them the tools, menus, palette, properties and
// problems panels and test play.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `folder` is a program folder or a folder of levels. `dialogs` may be null: message boxes on
  // this window are used then. Unsaved levels are kept in `recoveryFolder`, or where it cannot
  // take them, in the places RecoveryStore names.
  EditorWindow(const QString& folder, QString game, AuthorDialogs* dialogs = nullptr,
               const QString& recoveryFolder = RecoveryStore::defaultFolder());
  ~EditorWindow() override;

  // Shows level `level` of `series` (1 to 3 each), just as it was left.
  void chooseLevel(int series, int level);
  // The level `by` places further in the list of nine, round from the last to the first.
  void stepLevel(int by);
  // Goes on with the levels of another folder, asking first about unsaved changes; false when
  // the author cancels.
  bool openFolder(const QString& folder);
  // Writes every level into another folder and goes on there; false when nothing was written.
  bool saveSetTo(const QString& folder);
  QString levelPath() const;

  LevelSet& levels() { return *levels_; }
  LevelSession& session() { return levels_->session(shown_); }
  LevelDocument& document() { return session().document(); }
  QUndoStack& undoStack() { return session().stack(); }
  LevelCanvas& canvas() { return *canvas_; }
  ProblemList& problems() { return *problems_; }
  PropertiesPanel& properties() { return *properties_; }
  TestPlay& testPlay() { return testPlay_; }
  HelpWindow* helpWindow() { return help_; }
  WorkKeeper& keeper() { return keeper_; }

  // What a terminating signal does, whatever dialog is open: unsaved levels are kept for the
  // next start, the game of a test play ends, and endedBySignal() tells the application, which
  // ends its event loop with that status. Nothing kept is deleted, and no question answered
  // by the loop's end does anything.
  void endBySignal(int number);

 signals:
  // 128 + the signal's number.
  void endedBySignal(int status);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Menus, tool bar and status bar (editor_menus.cpp).
  void buildActions();
  void buildFileMenu();
  void buildEditMenu();
  void buildMirrorMenu(QMenu* edit);
  void buildNudgeMenu(QMenu* edit);
  void buildToolMenu();
  void buildViewMenu();
  void buildColourMenu();
  void buildHelpMenu();
  void buildToolBar();
  void buildStatusBar();
  void watchFieldKeys();
  QAction* addAction(QMenu* menu, const QString& name, const QString& text,
                     const QList<QKeySequence>& keys, const QString& tip);
  QAction* action(const QString& name) const;
  static QString colourAction(int code);

  // The level, opened and watched for the keeper if it was not yet.
  LevelSession& openSession(LevelId id);
  void showLevel();
  void showFileProblems();
  bool save(LevelSession& level);
  bool settleUnsaved(const std::vector<LevelSession*>& levels);
  void newLevel();
  void askForFolder();
  // The folder the levels came from, as the recent folders name it.
  QString shownFolder() const;
  void fillRecentFolders(QMenu* menu);
  // What the editor remembers for the next run (remembered_settings.h).
  void restoreSettings();
  void rememberSettings();
  void askForSetFolder();
  void startTestPlay();
  void showHelp();
  void checkDisk();
  // Kept work of ended editors (editor_recovery.cpp).
  void offerRecovery();
  void tellOtherFolders();
  KeptWork unsavedWork() const;
  void chooseTool(CanvasTool* tool);
  void pickColour(int code);
  // The grid of the placement on the canvas.
  void showGrid();
  void paste();
  void tellIfRefused(const QString& refusal);
  void updateTitle();
  void updateCounts();
  void updateLevelChoice();

  QString game_;
  std::unique_ptr<QtAuthorDialogs> ownDialogs_;
  AuthorDialogs& dialogs_;
  RecoveryStore recovery_;
  std::unique_ptr<LevelSet> levels_;
  std::unique_ptr<LevelTrace> trace_;
  // After the levels, so that it writes what is pending before they go, and takes the levels'
  // connections to it with it.
  WorkKeeper keeper_;
  // A signal is ending the editor: the answer of a dialog it closed counts for nothing.
  bool ending_ = false;
  LevelId shown_;
  QUndoGroup undo_;
  Placement placement_;
  LevelCanvas* canvas_;
  ProblemList* problems_;
  PropertiesPanel* properties_;
  ToolContext context_;
  SelectTool selectTool_;
  DrawTool drawTool_;
  ShapeTool rectangleTool_;
  ShapeTool lineTool_;
  CanvasTool* tool_ = nullptr;
  TestPlay testPlay_;
  // One for the process, shared by every window open at once.
  std::shared_ptr<TerminationSignals> termination_;
  QPointer<HelpWindow> help_;
  QComboBox* levelChoice_ = nullptr;
  QSpinBox* across_ = nullptr;
  QSpinBox* down_ = nullptr;
  QLabel* pointer_ = nullptr;
  QLabel* zoom_ = nullptr;
  QLabel* counts_ = nullptr;
  QLabel* problemCounts_ = nullptr;
  QLabel* keptTrouble_ = nullptr;
  FieldKeys* fieldKeys_ = nullptr;
};

}  // namespace korvelin::editor
