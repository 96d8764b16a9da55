// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>

#include "levels/level_writer.h"

using namespace korvelin;
using namespace korvelin::editor;

namespace {

class ScriptedDialogs : public AuthorDialogs {
 public:
  UnsavedChoice askToSave(const QString& levelName) override {
    asked << levelName;
    if (answers.empty())
      return UnsavedChoice::Cancel;
    const UnsavedChoice answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void tell(const QString& text) override { told << text; }

  QStringList asked;
  std::deque<UnsavedChoice> answers;
  QStringList told;
};

// A program folder whose game is a script that writes down what it was given.
struct Folder {
  Folder() {
    QDir(dir.path()).mkdir("Data");
    QFile game(gamePath());
    game.open(QIODevice::WriteOnly);
    game.write(
        "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
        "cp \"$2\" \"$(dirname \"$0\")/played\"\n");
    game.setPermissions(game.permissions() | QFile::ExeOwner);
  }
  QString gamePath() const { return dir.filePath("korvelin"); }
  QString level(const QString& name = "morvLevel11") const { return dir.filePath("Data/" + name); }
  void writeLevel(const QByteArray& text, const QString& name = "morvLevel11") const {
    QFile file(level(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }
  QByteArray read(const QString& name) const {
    QFile file(dir.filePath(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  QTemporaryDir dir;
};

}  // namespace

class EditorWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<EditorWindow> open() {
    auto window =
        std::make_unique<EditorWindow>(folder_->dir.path(), folder_->gamePath(), &dialogs_);
    window->show();
    window->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    return window;
  }
  static QPoint pixel(EditorWindow& window, double left, double top) {
    return window.canvas().scale().point(left, top).toPoint();
  }
  static QAction* action(EditorWindow& window, const char* name) {
    return window.findChild<QAction*>(name);
  }
  static void key(EditorWindow& window, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&window.canvas(), static_cast<Qt::Key>(key), modifiers);
  }

  std::unique_ptr<Folder> folder_;
  ScriptedDialogs dialogs_;

 private slots:
  void init() {
    folder_ = std::make_unique<Folder>();
    dialogs_ = {};
  }

  // A click on an empty place adds a brick centred on it and snapped to the grid; Ctrl+Z takes
  // it away and the title's unsaved mark goes with it.
  void clickAddsABrickOnTheGridAndUndoTakesItAway() {
    auto window = open();
    QVERIFY(!window->isWindowModified());
    key(*window, Qt::Key_3);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {},
                      pixel(*window, 3010 + 225, 2990 + 112));
    QCOMPARE(window->document().size(), 1u);
    const BrickRecord brick = window->document().bricks()[0];
    QCOMPARE(brick.Left, 3000.0f);
    QCOMPARE(brick.Top, 3000.0f);
    QCOMPARE(brick.code, 3.0);
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().contains("morvLevel11"));

    key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 0u);
    QVERIFY(!window->isWindowModified());
    key(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->document().size(), 1u);

    // With Alt the brick lands on whole twips, off the grid.
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, Qt::AltModifier,
                      pixel(*window, 6000 + 225, 1000 + 112));
    const BrickRecord free = window->document().bricks()[1];
    QVERIFY(std::fmod(free.Left, 75.0f) != 0 || std::fmod(free.Top, 75.0f) != 0);
    QCOMPARE(free.Left, std::round(free.Left));
  }

  void dragMovesTheSelectionAndOneUndoTakesTheWholeDragBack() {
    folder_->writeLevel("600,495,1\r\n600,975,2\r\n600,1455,3\r\n");
    auto window = open();
    LevelDocument& document = window->document();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 600, 700));
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, Qt::ShiftModifier,
                      pixel(*window, 1600, 700));
    QCOMPARE(document.selection(), (std::vector<std::size_t>{0, 2}));

    window->canvas().repaint();
    const int drawings = window->canvas().brickDrawings();
    QTest::mousePress(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 1600, 700));
    for (int step = 1; step <= 10; ++step) {
      QTest::mouseMove(&window->canvas(), pixel(*window, 1600 + 100 * step, 700 + 200 * step));
      window->canvas().repaint();
    }
    QTest::mouseRelease(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 2600, 2700));
    // The dragged bricks were drawn once, before the drag, and shifted since.
    QCOMPARE(window->canvas().brickDrawings(), drawings);
    // The brick taken hold of lands on the grid, the other keeps its distance to it.
    QCOMPARE(document.bricks()[2].Left, 2475.0f);
    QCOMPARE(document.bricks()[2].Top, 2625.0f);
    QCOMPARE(document.bricks()[0].Left, 495.0f + 1020);
    QCOMPARE(document.bricks()[1].Left, 975.0f);
    QCOMPARE(window->undoStack().count(), 1);

    // Escape calls off a drag: the bricks go back and there is nothing more to undo.
    QTest::mousePress(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 2600, 2700));
    QTest::mouseMove(&window->canvas(), pixel(*window, 3600, 2700));
    QCOMPARE(document.bricks()[2].Left, 3450.0f);
    key(*window, Qt::Key_Escape);
    QTest::mouseRelease(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3600, 2700));
    QCOMPARE(document.bricks()[2].Left, 2475.0f);
    QCOMPARE(window->undoStack().count(), 1);

    action(*window, "ongedaan")->trigger();
    QCOMPARE(document.bricks()[0].Left, 495.0f);
    QCOMPARE(document.bricks()[2].Top, 600.0f);
    window->canvas().repaint();
    QCOMPARE(window->canvas().brickDrawings(), drawings);
    // Any other change draws the bricks again.
    key(*window, Qt::Key_4);
    key(*window, Qt::Key_K);
    window->canvas().repaint();
    QCOMPARE(window->canvas().brickDrawings(), drawings + 1);
  }

  void keysSelectNudgeRecolourCopyAndDelete() {
    folder_->writeLevel("600,495,1\r\n600,975,2\r\n3000,495,3\r\n");
    auto window = open();
    LevelDocument& document = window->document();
    // A rubber band over the top row picks its two bricks.
    QTest::mousePress(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 300, 300));
    QTest::mouseMove(&window->canvas(), pixel(*window, 800, 600));
    QTest::mouseMove(&window->canvas(), pixel(*window, 1500, 900));
    QTest::mouseRelease(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 1500, 900));
    QCOMPARE(document.selection(), (std::vector<std::size_t>{0, 1}));

    key(*window, Qt::Key_Right);
    QCOMPARE(document.bricks()[0].Left, 510.0f);
    key(*window, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(document.bricks()[1].Top, 675.0f);
    key(*window, Qt::Key_4);
    key(*window, Qt::Key_K);
    QCOMPARE(document.bricks()[0].code, 4.0);
    QCOMPARE(document.bricks()[2].code, 3.0);

    key(*window, Qt::Key_C, Qt::ControlModifier);
    key(*window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(document.size(), 5u);
    QCOMPARE(document.selection(), (std::vector<std::size_t>{3, 4}));
    key(*window, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(document.size(), 7u);

    key(*window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(document.selectionSize(), 7u);
    key(*window, Qt::Key_Delete);
    QCOMPARE(document.size(), 0u);
    for (int i = 0; i < 7; ++i) key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.size(), 3u);
    QCOMPARE(document.bricks()[0].Left, 495.0f);
    QCOMPARE(document.bricks()[0].code, 1.0);
  }

  // Unsaved changes are never lost without a question: cancel keeps them, saving writes them.
  void switchingAndClosingAskAboutUnsavedChanges() {
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));

    dialogs_.answers = {UnsavedChoice::Cancel};
    QVERIFY(!window->chooseLevel(2, 3));
    QCOMPARE(window->document().size(), 1u);
    QVERIFY(window->close() == false);
    QVERIFY(window->isVisible());
    QCOMPARE(dialogs_.asked.size(), 2);

    dialogs_.answers = {UnsavedChoice::Save};
    QVERIFY(window->chooseLevel(2, 3));
    QCOMPARE(window->document().size(), 0u);
    QVERIFY(window->windowTitle().contains("morvLevel23"));
    QVERIFY(QFile(folder_->level()).size() > 0);

    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    dialogs_.answers = {UnsavedChoice::Discard};
    QVERIFY(window->close());
    QVERIFY(!QFile::exists(folder_->level("morvLevel23")));
  }

  void savingWritesTheGameFormatAndClearsTheMark() {
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 1000, 1000));
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 1000));
    key(*window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->isWindowModified());
    QFile file(folder_->level());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(formatLevel(window->document().bricks()).c_str()));
    QVERIFY(dialogs_.told.isEmpty());
  }

  void openingAFaultyFileTellsWhereReadingStopped() {
    folder_->writeLevel("600,495,1\r\n600,975;2\r\n600,1455,3\r\n");
    auto window = open();
    QCOMPARE(window->document().size(), 1u);
    QCOMPARE(dialogs_.told.size(), 1);
    QVERIFY(dialogs_.told[0].contains("regel 2"));
    QVERIFY(!window->problems().problems().empty());
  }

  // The panel shows the checker's problems, and a click on one selects its bricks.
  void problemsPanelFollowsEditsAndSelectsTheBrick() {
    folder_->writeLevel("600,495,1\r\n");
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 900 + 225, 750 + 112));
    window->problems().checkNow();
    const auto& problems = window->problems().problems();
    const auto overlap = std::find_if(problems.begin(), problems.end(), [](const auto& problem) {
      return problem.kind == ProblemKind::Overlap;
    });
    QVERIFY(overlap != problems.end());
    window->document().clearSelection();
    const QModelIndex row =
        window->problems().model()->index(static_cast<int>(overlap - problems.begin()), 0);
    QTest::mouseClick(window->problems().viewport(), Qt::LeftButton, {},
                      window->problems().visualRect(row).center());
    QCOMPARE(window->document().selection(), (std::vector<std::size_t>{0, 1}));

    key(*window, Qt::Key_Z, Qt::ControlModifier);
    QSignalSpy checked(&window->problems(), &ProblemList::checked);
    QVERIFY(checked.wait(2000));
    QVERIFY(window->problems().problems().empty());
  }

  // A hundred problems of a kind are listed; one more row counts the rest.
  void problemsPanelListsAHundredOfAKindAndCountsTheRest() {
    folder_->writeLevel(QByteArray("600,495,1\r\n").repeated(150));
    auto window = open();
    QSignalSpy checked(&window->problems(), &ProblemList::checked);
    window->problems().checkNow();
    QCOMPARE(checked.last().at(1).toInt(), 149);
    QAbstractItemModel* rows = window->problems().model();
    QCOMPARE(rows->rowCount(), 101);
    QVERIFY(rows->index(100, 0).data().toString().contains("49"));
  }

  // Catches menus the keyboard cannot open, and Alt held for a free placement that opens them
  // when let go: F10 opens the first menu, Right the next, whose first item undoes; a lone Alt
  // opens them too, and Escape gives the keys back to the canvas.
  void keyboardOpensTheMenusButAltForPlacingDoesNot() {
    auto window = open();
    QWindow* handle = window->windowHandle();
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    QTest::keyClick(handle, Qt::Key_F10);
    QVERIFY(openMenu());
    QCOMPARE(openMenu()->title(), QString("&Bestand"));
    QTest::keyClick(openMenu()->windowHandle(), Qt::Key_Right);
    QCOMPARE(openMenu()->title(), QString("Be&werken"));
    QTest::keyClick(openMenu()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(openMenu()->windowHandle(), Qt::Key_Return);
    QVERIFY(!openMenu());
    QCOMPARE(window->document().size(), 0u);

    QTest::keyPress(handle, Qt::Key_Alt);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, Qt::AltModifier,
                      pixel(*window, 6000, 1000));
    QTest::keyRelease(handle, Qt::Key_Alt);
    QCOMPARE(window->document().size(), 1u);
    QVERIFY(!openMenu());

    QTest::keyPress(handle, Qt::Key_Alt);
    QTest::keyRelease(handle, Qt::Key_Alt);
    QVERIFY(openMenu());
    QTest::keyClick(openMenu()->windowHandle(), Qt::Key_Escape);
    QVERIFY(!openMenu());
    QCOMPARE(QApplication::focusWidget(), &window->canvas());
  }

  // Test play hands the game the level as it stands, unsaved, and the editor comes back as it
  // was.
  void testPlayRunsTheGameOnTheUnsavedLevel() {
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    QSignalSpy ended(&window->testPlay(), &TestPlay::ended);
    key(*window, Qt::Key_F5);
    QVERIFY(!window->isEnabled());
    QVERIFY(ended.wait(5000));
    QVERIFY(window->isEnabled());
    QVERIFY(window->isWindowModified());
    QCOMPARE(window->document().size(), 1u);
    const QByteArray arguments = folder_->read("arguments");
    QVERIFY(arguments.startsWith("--play-level "));
    QVERIFY(arguments.contains("--program-folder " + folder_->dir.path().toUtf8()));
    QCOMPARE(folder_->read("played"), QByteArray(formatLevel(window->document().bricks()).c_str()));
    QVERIFY(!QFile::exists(folder_->level()));
  }
};

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
