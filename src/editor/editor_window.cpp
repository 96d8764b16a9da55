// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "editor/remembered_settings.h"
#include "editor_model/brick_clipboard.h"
#include "editor_model/edit_operations.h"
#include "editor_model/problem_texts.h"
#include "levels/level_limits.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

constexpr QSize kWindowSize(1280, 800);
// What a window manager adds around a window, about: a title bar and borders.
constexpr QSize kWindowFrame(16, 48);

// Holds the object only weakly, so the windows own it between them: it goes with the last window
// that holds it, and a window made after that gets a new one. A static shared_ptr would keep it
// alive until the process ends.
std::shared_ptr<TerminationSignals> sharedTerminationSignals() {
  static std::weak_ptr<TerminationSignals> shared;
  std::shared_ptr<TerminationSignals> relay = shared.lock();
  if (!relay) {
    relay = std::make_shared<TerminationSignals>();
    shared = relay;
  }
  return relay;
}

QString namesOf(const std::vector<LevelSession*>& levels) {
  QStringList names;
  for (const LevelSession* level : levels) names << level->name();
  return names.join(QStringLiteral(", "));
}

// The object name is the key by which saveState() and restoreState() recognise a panel, so
// changing it loses the remembered place. Without DockWidgetClosable among the features the panel
// gets no close button. The window is its parent and deletes it.
QDockWidget* dock(QMainWindow& window, const QString& title, const char* name, QWidget* content) {
  auto* dock = new QDockWidget(title, &window);
  dock->setObjectName(QString::fromLatin1(name));
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(content);
  window.addDockWidget(Qt::RightDockWidgetArea, dock);
  return dock;
}

}  // namespace

// Members are initialised in the order of their declaration in the header, and several lean on
// that: dialogs_ may refer to ownDialogs_, which is made only when no dialogs are passed in;
// keeper_ gets a callback that reads levels_; the tools take context_, which needs the canvas.
// Moving a declaration can therefore break this list. The canvas and the panels are child widgets,
// deleted by the base class and not by this one.
EditorWindow::EditorWindow(const QString& folder, QString game, AuthorDialogs* dialogs,
                           const QString& recoveryFolder)
    : game_(std::move(game)),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtAuthorDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *ownDialogs_),
      recovery_(recoveryFolder),
      levels_(std::make_unique<LevelSet>(folder)),
      trace_(LevelTrace::fromEnvironment()),
      keeper_(recovery_, [this] { return unsavedWork(); }),
      canvas_(new LevelCanvas(this)),
      problems_(new ProblemList(this)),
      properties_(new PropertiesPanel(undo_, placement_, this)),
      context_{*canvas_, undo_, placement_,
               [this](const QString& note) { statusBar()->showMessage(note, 5000); }},
      selectTool_(context_),
      drawTool_(context_),
      rectangleTool_(context_, ShapeTool::Shape::Rectangle),
      lineTool_(context_, ShapeTool::Shape::Line),
      testPlay_(game_),
      termination_(sharedTerminationSignals()) {
  setWindowIcon(QIcon(QStringLiteral(":/editor/example.telvex.Korvelin.Editor.png")));
  setCentralWidget(canvas_);
  canvas_->setFocusPolicy(Qt::StrongFocus);
  dock(*this, _("Properties"), "eigenschappen", properties_);
  dock(*this, _("Problems"), "problemen", problems_);

  // The actions and bars come before restoreSettings() and showLevel() further down, which look up
  // actions by name and write to the spin boxes and the level list.
  buildActions();
  buildToolBar();
  buildStatusBar();
  keptTrouble_ = new QLabel(this);
  keptTrouble_->setObjectName(QStringLiteral("nietBewaard"));
  keptTrouble_->setStyleSheet(QStringLiteral("color: #b00020"));
  keptTrouble_->hide();
  statusBar()->addPermanentWidget(keptTrouble_);
  // An empty text means that the trouble is over, and hides the label again.
  connect(&keeper_, &WorkKeeper::trouble, this, [this](const QString& text) {
    keptTrouble_->setText(text);
    keptTrouble_->setVisible(!text.isEmpty());
  });
  watchFieldKeys();
  // Each call places its second widget after its first, so the pairs form one chain and have to be
  // made in this order.
  setTabOrder(canvas_, &properties_->topField());
  setTabOrder(&properties_->topField(), &properties_->leftField());
  setTabOrder(&properties_->leftField(), &properties_->colourField());
  setTabOrder(&properties_->colourField(), problems_);

  // The group passes on cleanChanged for its active stack only, which showLevel() sets to that of
  // the shown level.
  connect(&undo_, &QUndoGroup::cleanChanged, this, [this] {
    updateTitle();
    updateLevelChoice();
  });
  // The index counts from 0 and the message from 1: index 4 is told as brick 5. The places come
  // from the document, since the canvas could not show this brick.
  connect(problems_, &ProblemList::brickChosen, this, [this](std::size_t index) {
    if (!canvas_->showBrick(index)) {
      const BrickRecord& brick = document().bricks()[index];
      statusBar()->showMessage(
          QString(_("Brick %1 lies too far away to show (Top %2, Left %3); give it "
                    "another place in Properties."))
              .arg(index + 1)
              .arg(brick.Top)
              .arg(brick.Left));
    }
  });
  connect(&testPlay_, &TestPlay::ended, this,
          [this] { statusBar()->showMessage(_("The test game has ended."), 3000); });
  // A signal goes in two steps: endBySignal() keeps the work and stops the test game, then its
  // endedBySignal() ends the event loop. Signal 15, for example, gives exit status 128 + 15 = 143.
  connect(termination_.get(), &TerminationSignals::received, this, &EditorWindow::endBySignal);
  connect(this, &EditorWindow::endedBySignal, qApp,
          [](int status) { QCoreApplication::exit(status); });
  // Large, but with its title bar and status bar on the screen.
  const QSize room = screen()->availableGeometry().size() - kWindowFrame;
  // Width and height are limited apart. With 1024 by 768 available, room is 1008 by 720 and the
  // window takes just that; on a large screen it stays 1280 by 800. A geometry remembered from an
  // earlier run replaces this in restoreSettings().
  resize(std::min(kWindowSize.width(), room.width()),
         std::min(kWindowSize.height(), room.height()));
  // Sets a first tool, so that tool_ is no longer null when chooseLevel(), openFolder() or
  // closeEvent() cancels it without a check. restoreSettings() may then trigger the action of
  // another tool.
  chooseTool(&drawTool_);
  restoreSettings();
  showLevel();
  // Asked once the window is on the screen, so that the question stands over it.
  QTimer::singleShot(0, this, [this] {
    offerRecovery();
    tellOtherFolders();
    // Written after both dialogs are done with, so "ready" in the trace means that no question of
    // the start is still open.
    if (trace_) {
      trace_->flush();
      trace_->event(QStringLiteral("ready"));
    }
  });
  canvas_->setFocus();
}

// The settings are read from actions, panels and window geometry, so they are saved while those
// still exist. The members, levels_ among them, are destroyed before the base class deletes the
// child widgets; without the three calls below, the views would outlive the documents they point
// to.
EditorWindow::~EditorWindow() {
  rememberSettings();
  // The views let go of the levels before the levels go.
  canvas_->setDocument(nullptr);
  problems_->setLevel(nullptr, {});
  properties_->setDocument(nullptr);
}

QString EditorWindow::levelPath() const {
  return levels_->pathOf(shown_);
}

// The tool is cancelled before shown_ changes, so that a gesture under way ends while its own
// level is still the shown one. The numbers are not checked here; stepLevel() passes only numbers
// within range.
void EditorWindow::chooseLevel(int series, int level) {
  tool_->cancel();
  shown_ = {series, level};
  showLevel();
}

// Works on a position from 0 to kLevels - 1. In C++ the remainder of a negative number is negative
// or zero, hence the added kLevels and the second remainder. One back from series 1, level 1:
// index 0, -1 % 9 = -1, -1 + 9 = 8, which is series 8 / 3 + 1 = 3, level 8 % 3 + 1 = 3.
void EditorWindow::stepLevel(int by) {
  constexpr int kLevels = kSeriesCount * kLevelsPerSeries;
  const int index = (shown_.series - 1) * kLevelsPerSeries + shown_.level - 1;
  const int next = ((index + by) % kLevels + kLevels) % kLevels;
  chooseLevel(next / kLevelsPerSeries + 1, next % kLevelsPerSeries + 1);
}

// Each level is hooked up once, when it is first opened: a connection to a lambda cannot be made
// unique, so a second round would report every change twice. `first` is asked before session(),
// which opens the level. The keeper is the context object of both connections, so they end with
// it. Going clean or unclean counts as a change too, since a save alters what unsavedWork() gives
// without touching a brick.
LevelSession& EditorWindow::openSession(LevelId id) {
  const bool first = levels_->opened(id) == nullptr;
  LevelSession& level = levels_->session(id);
  if (first) {
    undo_.addStack(&level.stack());
    const auto changed = [this, &level] {
      keeper_.changed();
      if (trace_)
        trace_->changed(level);
    };
    connect(&level.document(), &LevelDocument::bricksChanged, &keeper_, changed);
    connect(&level.stack(), &QUndoStack::cleanChanged, &keeper_, changed);
    if (trace_)
      trace_->changed(level);
  }
  return level;
}

// Whether the level was open already has to be read before openSession(), which opens it. The undo
// group, canvas and panels then all turn to the same session before the title, counts and level
// list are refreshed from it.
void EditorWindow::showLevel() {
  const bool first = levels_->opened(shown_) == nullptr;
  LevelSession& level = openSession(shown_);
  undo_.setActiveStack(&level.stack());
  canvas_->setDocument(&level.document());
  properties_->setDocument(&level.document());
  showFileProblems();
  // This runs at every visit to a level, so without UniqueConnection a level visited three times
  // would call updateCounts() three times for one change. That works here because the receiver is
  // a member function and not a lambda.
  connect(&level.document(), &LevelDocument::bricksChanged, this, &EditorWindow::updateCounts,
          Qt::UniqueConnection);
  connect(&level.document(), &LevelDocument::selectionChanged, this, &EditorWindow::updateCounts,
          Qt::UniqueConnection);
  updateTitle();
  updateCounts();
  updateLevelChoice();
  if (level.wasMissing())
    statusBar()->showMessage(
        QString(_("%1 does not exist yet: an empty level.")).arg(level.name()));
  if (first && !level.openingMessage().isEmpty())
    dialogs_.tell(level.openingMessage());
  // A level opened just now has come fresh from the disk; one opened earlier may have been changed
  // there by another program since.
  if (!first)
    checkDisk();
}

void EditorWindow::showFileProblems() {
  problems_->setLevel(&document(), session().fileProblems());
}

// Unsaved work is settled while the old set is still whole, and a refusal leaves everything as it
// was. shown_ is not touched, so the same series and level appear in the new folder.
bool EditorWindow::openFolder(const QString& folder) {
  if (!settleUnsaved(levels_->modified()) || ending_)
    return false;
  tool_->cancel();
  auto next = std::make_unique<LevelSet>(folder);
  canvas_->setDocument(nullptr);
  problems_->setLevel(nullptr, {});
  properties_->setDocument(nullptr);
  // stacks() returns a list of its own, so taking stacks out of the group does not disturb the
  // loop.
  for (QUndoStack* stack : undo_.stacks()) undo_.removeStack(stack);
  // The old levels are destroyed here, together with changes the author chose to discard. By now
  // the canvas, the panels and the undo group have let go of them.
  levels_ = std::move(next);
  // From here unsavedWork() answers for the new set, so the keeper has to hear that its work has
  // changed.
  keeper_.changed();
  showLevel();
  offerRecovery();
  RememberedSettings().addRecentFolder(shownFolder());
  return true;
}

bool EditorWindow::saveSetTo(const QString& folder) {
  const QString target = levelFolderFor(folder);
  // The question is asked only if the target is another folder and already holds level files.
  // Saving the set into its own folder passes without one.
  if (target != levels_->levelFolder() &&
      holdsLevelFiles(QFile::encodeName(target).toStdString()) &&
      (!dialogs_.askToOverwriteSet(target) || ending_)) {
    return false;
  }
  const QString failure = levels_->saveAllTo(folder);
  if (!failure.isEmpty()) {
    dialogs_.tell(QString(_("%1\n\nThe set has not moved.")).arg(failure));
    return false;
  }
  keeper_.changed();
  showFileProblems();
  updateTitle();
  statusBar()->showMessage(QString(_("All levels are now in %1.")).arg(levels_->levelFolder()),
                           5000);
  RememberedSettings().addRecentFolder(shownFolder());
  updateLevelChoice();
  return true;
}

// Gives true only when the level has been written. Reload gives false as well, although the level
// is then in step with its file: nothing was saved, and a caller such as closeEvent() stops, so
// that the author sees what was loaded.
bool EditorWindow::save(LevelSession& level) {
  if (!level.unsavable().isEmpty()) {
    dialogs_.tell(QString(_("Nothing has been saved. %1")).arg(level.unsavable()));
    return false;
  }
  if (level.changedOnDisk()) {
    const DiskChoice choice = dialogs_.askBeforeOverwriting(level.name());
    if (ending_)
      return false;
    switch (choice) {
      case DiskChoice::Overwrite:
        break;
      case DiskChoice::Reload:
        level.reload();
        showFileProblems();
        return false;
      case DiskChoice::Cancel:
        return false;
    }
  }
  const QString failure = level.save();
  if (!failure.isEmpty()) {
    dialogs_.tell(failure);
    return false;
  }
  // settleUnsaved() also saves levels that are not on show, and the problem list belongs to the
  // shown one.
  if (&level == &session())
    showFileProblems();
  statusBar()->showMessage(QString(_("Saved: %1")).arg(level.path()), 5000);
  // Errors do not hold up a save: the file is already written and the result stays true. Lesser
  // findings are dropped, and the message gives the number of errors with the text of the first.
  std::vector<LevelProblem> errors = checkBricks(level.document().bricks());
  std::erase_if(errors, [](const LevelProblem& p) { return p.severity != Severity::Error; });
  if (!errors.empty()) {
    dialogs_.tell(QString(ngettext("%1 is saved, but the game does not play it as you see it: "
                                   "%2 error. %3",
                                   "%1 is saved, but the game does not play it as you see it: "
                                   "%2 errors. %3",
                                   errors.size()))
                      .arg(level.name())
                      .arg(errors.size())
                      .arg(problemText(errors.front())));
  }
  return true;
}

// True means that the caller may go on. Discard changes nothing here: the levels stay modified
// until the caller lets go of them. With Save, all_of stops at the first failure: if the second of
// three levels fails, the first stays saved, the third is not tried and the result is false.
bool EditorWindow::settleUnsaved(const std::vector<LevelSession*>& levels) {
  if (levels.empty())
    return true;
  const UnsavedChoice choice = dialogs_.askToSave(namesOf(levels));
  if (ending_)
    return false;
  switch (choice) {
    case UnsavedChoice::Save:
      return std::all_of(levels.begin(), levels.end(),
                         [this](LevelSession* level) { return save(*level); });
    case UnsavedChoice::Discard:
      return true;
    case UnsavedChoice::Cancel:
      return false;
  }
  return false;
}

void EditorWindow::newLevel() {
  LevelSession& level = session();
  if (level.isModified() && !settleUnsaved({&level}))
    return;
  tool_->cancel();
  // Emptying the level goes through the undo stack, so the author can take it back. A level that
  // is already empty gets no undo step.
  if (document().size() > 0)
    undoStack().push(new ReplaceBricks(document(), {}, _("New level")));
}

void EditorWindow::askForFolder() {
  if (!settleUnsaved(levels_->modified()))
    return;
  const QString folder = dialogs_.chooseFolder(
      _("Open folder with levels"),
      levels_->programFolder().isEmpty() ? levels_->levelFolder() : levels_->programFolder(),
      false);
  // An empty path means that no folder was chosen. ending_ is asked as well, because a signal may
  // have closed the dialog.
  if (!folder.isEmpty() && !ending_)
    openFolder(folder);
}

QString EditorWindow::shownFolder() const {
  return levels_->programFolder().isEmpty() ? levels_->levelFolder() : levels_->programFolder();
}

void EditorWindow::fillRecentFolders(QMenu* menu) {
  menu->clear();
  const QStringList folders = RememberedSettings().recentFolders();
  for (const QString& folder : folders) {
    // The lambda copies the folder name, because the list it comes from is gone by the time the
    // entry is chosen.
    connect(menu->addAction(QDir::toNativeSeparators(folder)), &QAction::triggered, this,
            [this, folder] {
              if (openFolder(folder))
                canvas_->setFocus();
            });
  }
  if (folders.isEmpty())
    menu->addAction(_("(none yet)"))->setEnabled(false);
}

// The placement is read first, since the colour, the check marks, the spin boxes and the grid are
// all set from it. Panels and bars must already exist with their object names, or restoreState()
// cannot put them back.
void EditorWindow::restoreSettings() {
  RememberedSettings remembered;
  placement_ = remembered.placement(placement_);
  pickColour(static_cast<int>(placement_.colourCode));
  action("symmetrisch")->setChecked(placement_.symmetry.leftRight);
  action("symmetrischBovenOnder")->setChecked(placement_.symmetry.upDown);
  action("vrijPlaatsen")->setChecked(placement_.free);
  across_->setValue(placement_.across);
  down_->setValue(placement_.down);
  showGrid();
  const QString tool = remembered.tool();
  // The stored name may belong to no action at all, or to one that is not a tool. The prefix check
  // keeps a stored name from triggering some other command at the start.
  if (QAction* choose = action(tool); choose && tool.startsWith(QLatin1String("gereedschap")))
    choose->trigger();
  restoreGeometry(remembered.geometry());
  restoreState(remembered.layout());
  remembered.addRecentFolder(shownFolder());
}

void EditorWindow::rememberSettings() {
  RememberedSettings remembered;
  remembered.setPlacement(placement_);
  // The tool is remembered by the object name of its checked action, with the same prefix that
  // restoreSettings() looks for.
  for (QAction* each : findChildren<QAction*>()) {
    if (each->objectName().startsWith(QLatin1String("gereedschap")) && each->isChecked())
      remembered.setTool(each->objectName());
  }
  remembered.setWindow(saveGeometry(), saveState());
}

void EditorWindow::askForSetFolder() {
  const QString folder = dialogs_.chooseFolder(_("Save all levels in the folder"), QString(), true);
  if (!folder.isEmpty() && !ending_)
    saveSetTo(folder);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  tool_->cancel();
  // While a signal is ending the editor the close is refused, so that discard() below is not
  // reached and the kept levels stay for the next start. The event loop ends through
  // endedBySignal() instead.
  if (ending_ || !settleUnsaved(levels_->modified())) {
    event->ignore();
    return;
  }
  // Every level is saved now, or the author chose not to save what is not.
  keeper_.discard();
  testPlay_.stop();
  event->accept();
}

// ActivationChange comes both when the window gains the focus and when it loses it;
// isActiveWindow() picks out the first case.
void EditorWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from another program, which may have changed the file: asked once the focus settles.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, &EditorWindow::checkDisk);
}

void EditorWindow::checkDisk() {
  if (ending_)
    return;
  LevelSession& level = session();
  if (!level.changedOnDisk() || level.askedAboutDisk())
    return;
  // Noted before the dialog opens: closing it can make this window active again, and changeEvent()
  // would then bring the same question straight back.
  level.noteAskedAboutDisk();
  if (dialogs_.askToReload(level.name(), level.isModified()) && !ending_) {
    level.reload();
    showFileProblems();
  }
}

void EditorWindow::startTestPlay() {
  if (document().size() == 0) {
    dialogs_.tell(
        _("This level has no bricks yet. Right after the launch the game would go on to the next "
          "level, and that is the same empty level. Put down some bricks first."));
    return;
  }
  // The game gets the bricks as they are in memory, so unsaved changes are played too and the
  // level file need not be saved first.
  const QString failure = testPlay_.start(document().bricks(), levels_->programFolder());
  if (!failure.isEmpty()) {
    dialogs_.tell(failure);
    return;
  }
  statusBar()->showMessage(
      _("The game is running. F5 starts it again with your changes, Shift+F5 stops it at once."));
}

void EditorWindow::showHelp() {
  // The help window is made at the first request, when all menus are built and findChildren() can
  // find their actions. help_ is a QPointer and turns null if the window is deleted, after which a
  // new one is made.
  if (!help_)
    help_ = new HelpWindow(findChildren<QAction*>(), this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

// The old tool is cancelled while the canvas still uses it. tool_ is null only at the first call,
// from the constructor.
void EditorWindow::chooseTool(CanvasTool* tool) {
  if (tool_)
    tool_->cancel();
  tool_ = tool;
  canvas_->setTool(tool);
  statusBar()->showMessage(tool->statusText());
}

void EditorWindow::pickColour(int code) {
  placement_.colourCode = code;
  action(colourAction(code))->setChecked(true);
  canvas_->update();  // the ghost takes the colour
}

void EditorWindow::showGrid() {
  canvas_->setGrid(placement_.pitch(), placement_.origin);
}

void EditorWindow::paste() {
  // The sizes are unsigned: in a level that holds more than the limit, plain subtraction would
  // wrap round to a huge number. Such a level and an exactly full one both get room 0, and one
  // brick is then still read.
  const std::size_t room =
      kMaxLevelBricks > document().size() ? kMaxLevelBricks - document().size() : 0;
  // One brick more than there is room for tells that the clipboard holds too many.
  ClipboardBricks pasted = clipboardBricks(room + 1);
  // Three outcomes without bricks or with some: no text at all gets a brief note in the status
  // bar; text without a single brick gets a dialog that names where reading stopped; and bricks
  // followed by something else are pasted, with a note afterwards.
  if (pasted.bricks.empty()) {
    if (!pasted.text) {
      statusBar()->showMessage(_("The clipboard holds nothing to paste."), 5000);
      return;
    }
    dialogs_.tell(
        QString(_("The clipboard holds no bricks: reading stopped in %1. Bricks are there as "
                  "level lines: Top, Left, colour code."))
            .arg(pasted.stopped.isEmpty() ? _("line 1") : pasted.stopped));
    return;
  }
  const QString refusal = pasteBricks(document(), undoStack(), std::move(pasted.bricks), _("Paste"),
                                      canvas_->pointerTwips(), placement_);
  if (!refusal.isEmpty()) {
    dialogs_.tell(refusal);
  } else if (!pasted.stopped.isEmpty()) {
    statusBar()->showMessage(
        QString(_("Pasted up to %1; what follows is no level text.")).arg(pasted.stopped), 8000);
  }
}

void EditorWindow::tellIfRefused(const QString& refusal) {
  if (!refusal.isEmpty())
    dialogs_.tell(refusal);
}

void EditorWindow::updateTitle() {
  // The folder too: a save after "save the set in another folder" goes there.
  setWindowTitle(QString(_("%1[*] (series %2, level %3) in %4 - Korvelin level editor"))
                     .arg(session().name())
                     .arg(shown_.series)
                     .arg(shown_.level)
                     .arg(QDir::toNativeSeparators(levels_->levelFolder())));
  // Qt shows the [*] in the title as an asterisk while the window is marked modified, and leaves
  // it out otherwise.
  setWindowModified(session().isModified());
}

void EditorWindow::updateCounts() {
  const std::size_t bricks = document().size();
  counts_->setText(QString(ngettext("%1 brick, %2 chosen", "%1 bricks, %2 chosen", bricks))
                       .arg(bricks)
                       .arg(document().selectionSize()));
}

// Fills in the text of items that must already be in the list, as setItemText() adds none.
// Positions follow the count of stepLevel(): series 2, level 3 is (2 - 1) * 3 + 3 - 1 = 5.
// opened() is used and not session(), so that refreshing the list opens no levels; one not yet
// opened gets no asterisk.
void EditorWindow::updateLevelChoice() {
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      const LevelSession* opened = levels_->opened({series, level});
      const bool modified = opened && opened->isModified();
      levelChoice_->setItemText((series - 1) * kLevelsPerSeries + level - 1,
                                QString(_("Series %1, level %2: %3%4"))
                                    .arg(series)
                                    .arg(level)
                                    .arg(QFileInfo(levels_->pathOf({series, level})).fileName(),
                                         modified ? QStringLiteral(" *") : QString()));
    }
  }
  levelChoice_->setToolTip(
      QString(_("Which level of %1 you are editing (series and level, file name); * : not saved; "
                "Page Up and Page Down go to the previous and next level"))
          .arg(QDir::toNativeSeparators(levels_->levelFolder())));
  levelChoice_->setCurrentIndex((shown_.series - 1) * kLevelsPerSeries + shown_.level - 1);
}

}  // namespace korvelin::editor
