// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <deque>
#include <functional>

#include "editor_model/kept_work.h"
#include "levels/level_writer.h"

using namespace korvelin;
using namespace korvelin::editor;

namespace {

// Answers from a script, by default as Escape does. A question can be ended by a signal
// instead, as a real box's loop is: the window has ended before the question returns.
class ScriptedDialogs : public AuthorDialogs {
 public:
  UnsavedChoice askToSave(const QString& levelNames) override {
    asking("save", levelNames);
    return next(saveAnswers, UnsavedChoice::Cancel);
  }
  DiskChoice askBeforeOverwriting(const QString& levelName) override {
    asking("overwrite", levelName);
    return next(diskAnswers, DiskChoice::Cancel);
  }
  bool askToReload(const QString& levelName, bool) override {
    asking("reload", levelName);
    return next(yesNo, false);
  }
  RecoverChoice askToRecover(const QString& levelNames, const QStringList& notes) override {
    asking("recover", levelNames);
    recoveryNotes = notes;
    return next(recoverAnswers, RecoverChoice::Later);
  }
  bool askToOverwriteSet(const QString& folder) override {
    asking("set", folder);
    return next(yesNo, false);
  }
  QString chooseFolder(const QString&, const QString&, bool) override {
    asking("folder", {});
    return next(folders, QString());
  }
  void tell(const QString& text) override {
    told << text;
    asking("tell", {});
  }

  QString interruptAt;
  int interruptWith = 0;
  std::function<bool()> ended;

  QStringList asked;
  std::deque<UnsavedChoice> saveAnswers;
  std::deque<DiskChoice> diskAnswers;
  std::deque<RecoverChoice> recoverAnswers;
  QStringList recoveryNotes;
  std::deque<bool> yesNo;
  std::deque<QString> folders;
  QStringList told;

 private:
  void asking(const char* dialog, const QString& about) {
    if (!about.isEmpty())
      asked << about;
    if (interruptAt != dialog || interruptWith == 0)
      return;
    ::raise(interruptWith);
    QDeadlineTimer deadline(10000);
    while (!ended() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  template <typename Answer>
  static Answer next(std::deque<Answer>& answers, Answer otherwise) {
    if (answers.empty())
      return otherwise;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Sets an environment variable while it lives: the next test finds it as it was, however this
// one ends.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() { old_.isNull() ? qunsetenv(name_) : qputenv(name_, old_); }

 private:
  const char* name_;
  QByteArray old_;
};

// A program folder whose game is a script that writes down what it was given and then waits,
// as a game does, until it is ended.
struct Folder {
  Folder() {
    QDir(dir.path()).mkdir("Data");
    QFile game(gamePath());
    game.open(QIODevice::WriteOnly);
    game.write(
        "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
        "cp \"$2\" \"$(dirname \"$0\")/played\"\n"
        "[ -e \"$(dirname \"$0\")/linger\" ] && exec sleep 60\n");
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
  std::unique_ptr<EditorWindow> open(const QString& folder = {}) {
    auto window = std::make_unique<EditorWindow>(folder.isEmpty() ? folder_->dir.path() : folder,
                                                 folder_->gamePath(), &dialogs_, herstel());
    // A signal ends the window, not the test.
    disconnect(window.get(), &EditorWindow::endedBySignal, qApp, nullptr);
    connect(window.get(), &EditorWindow::endedBySignal, window.get(),
            [this](int status) { ended_ << status; });
    dialogs_.ended = [this] { return !ended_.isEmpty(); };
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
  // A drag with the left button from one place of the playfield to another, in steps.
  static void drag(EditorWindow& window, QPointF from, QPointF to, int steps = 10,
                   Qt::KeyboardModifiers modifiers = {}) {
    LevelCanvas& canvas = window.canvas();
    QTest::mousePress(&canvas, Qt::LeftButton, modifiers, pixel(window, from.x(), from.y()));
    for (int step = 1; step <= steps; ++step) {
      const QPointF at = from + (to - from) * step / steps;
      QTest::mouseMove(&canvas, pixel(window, at.x(), at.y()));
    }
    QTest::mouseRelease(&canvas, Qt::LeftButton, modifiers, pixel(window, to.x(), to.y()));
  }
  static std::vector<float> lefts(EditorWindow& window) {
    std::vector<float> all;
    for (const BrickRecord& brick : window.document().bricks()) all.push_back(brick.Left);
    return all;
  }

  QString herstel() const { return folder_->dir.filePath("herstel"); }
  QString levelFolder() const { return folder_->dir.filePath("Data"); }
  // What an editor that ended without saving leaves: its kept file.
  QString keptByAnEndedEditor(const QString& name, std::vector<BrickRecord> bricks,
                              const QString& levels = {}) {
    const QString folder = levels.isEmpty() ? levelFolder() : levels;
    const RecoveryStore store(herstel());
    WorkKeeper ended(store, [&] {
      return KeptWork{folder, 0, {{folder + "/" + name, bricks, 0}}};
    });
    [&] { QVERIFY(ended.keepNow()); }();
    return ended.file();
  }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QMap<QString, QByteArray> levelFiles() const {
    QMap<QString, QByteArray> all;
    for (const QString& name : QDir(levelFolder()).entryList(QDir::Files))
      all[name] = contents(QDir(levelFolder()).filePath(name));
    return all;
  }
  static std::vector<BrickRecord> keptBricks(const QString& file, const QString& name) {
    for (const KeptLevel& level : readKeptWork(file).work.levels) {
      if (QFileInfo(level.path).fileName() == name)
        return level.bricks;
    }
    return {};
  }

  std::unique_ptr<Folder> folder_;
  ScriptedDialogs dialogs_;
  QList<int> ended_;

 private slots:
  void init() {
    folder_ = std::make_unique<Folder>();
    dialogs_ = {};
    ended_.clear();
    // The fallbacks for kept work, where the test sees them.
    QDir(folder_->dir.path()).mkdir("run");
    QFile::setPermissions(folder_->dir.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->dir.filePath("run")));
    // What the editor remembers between runs, apart for each test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->dir.filePath("config")));
  }
  // A click on an empty place adds a brick centred on it and snapped to the game's own grid
  // (Left 495 + 480 k, Top 480 + 270 k); Ctrl+Z takes it away and the title's unsaved mark goes
  // with it; Ctrl+Y and Ctrl+Shift+Z redo.
  void clickAddsABrickOnTheGridAndUndoTakesItAway() {
    auto window = open();
    QVERIFY(!window->isWindowModified());
    key(*window, Qt::Key_3);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {},
                      pixel(*window, 2895 + 225 + 100, 2910 + 112 - 60));
    QCOMPARE(window->document().size(), 1u);
    const BrickRecord brick = window->document().bricks()[0];
    QCOMPARE(brick.Left, 2895.0f);
    QCOMPARE(brick.Top, 2910.0f);
    QCOMPARE(brick.code, 3.0);
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().contains("morvLevel11"));

    key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 0u);
    QVERIFY(!window->isWindowModified());
    key(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->document().size(), 1u);
    key(*window, Qt::Key_Z, Qt::ControlModifier);
    key(*window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 1u);

    // V places freely, on whole twips off the grid, with no key held that a window manager
    // might take.
    key(*window, Qt::Key_V);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {},
                      pixel(*window, 6000 + 225, 1000 + 112));
    const BrickRecord free = window->document().bricks()[1];
    QVERIFY(std::fmod(free.Left - 495, 480.0f) != 0 || std::fmod(free.Top - 480, 270.0f) != 0);
    QCOMPARE(free.Left, std::round(free.Left));
  }

  // Catches a level that takes a click a brick: one drag paints a row a brick and its gap apart,
  // and with symmetric drawing (M) each brick's mirror image comes along. One undo takes the
  // stroke back.
  void aStrokePaintsARowAndSymmetricDrawingItsMirror() {
    auto window = open();
    drag(*window, {975 + 225, 480 + 112}, {975 + 9 * 480 + 225, 480 + 112}, 20);
    std::vector<float> wanted;
    for (int i = 0; i < 10; ++i) wanted.push_back(975.0f + 480 * i);
    QCOMPARE(lefts(*window), wanted);
    QCOMPARE(window->undoStack().count(), 1);
    key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 0u);

    key(*window, Qt::Key_M);
    key(*window, Qt::Key_4);
    drag(*window, {5775 + 225, 1560 + 112}, {975 + 225, 1560 + 112}, 30);
    std::vector<float> row = lefts(*window);
    std::sort(row.begin(), row.end());
    wanted.clear();
    for (int i = 0; i <= 20; ++i) wanted.push_back(975.0f + 480 * i);
    QCOMPARE(row, wanted);
    for (const BrickRecord& brick : window->document().bricks()) {
      QCOMPARE(brick.Top, 1560.0f);
      QCOMPARE(brick.code, 4.0);
    }
    // The stroke is one step, and took the place of the one undone.
    QCOMPARE(window->undoStack().count(), 1);
    // The whole stroke is chosen, ready for a colour or a move.
    QCOMPARE(window->document().selectionSize(), 21u);
  }

  // Catches placing by arithmetic: the grid is the game's own spacing, drawn where the bricks
  // snap, with its steps across and down set apart; before the click a ghost in the chosen colour
  // (with its mirror image in symmetric drawing) shows where the brick lands, and the status bar
  // says its Top and Left in the file's order.
  void theGridIsTheLevelsSpacingAndAGhostShowsWhereAClickLands() {
    folder_->writeLevel("600,500,2\r\n");
    auto window = open();
    // Wide enough for the whole tool bar, whose fields a narrower window folds away.
    window->resize(1280, 800);
    LevelCanvas& canvas = window->canvas();
    // Close enough that the gaps between the places are several pixels wide.
    for (int i = 0; i < 6; ++i) key(*window, Qt::Key_Plus, Qt::ControlModifier);
    const QImage drawn = canvas.grab().toImage();
    const auto at = [&](double left, double top) {
      return drawn.pixelColor(canvas.scale().point(left, top).toPoint());
    };
    // A place a brick snaps to is outlined; the middle of the gap beside it is the bare field.
    // The outline's left side lies on the place's Left, to the pixel: the one before is bare.
    const QPoint edge = canvas.scale().point(5295, 4260 + 100).toPoint();
    QVERIFY(drawn.pixelColor(edge) != QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(edge - QPoint(2, 0)), QColor(Qt::black));
    QCOMPARE(at(5295 + 465, 4260 + 100), QColor(Qt::black));
    QCOMPARE(at(5295 + 200, 4260 + 247), QColor(Qt::black));
    key(*window, Qt::Key_0, Qt::ControlModifier);

    const auto status = [&] {
      QStringList texts;
      for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) texts << label->text();
      return texts.join('|');
    };
    key(*window, Qt::Key_3);
    QTest::mouseMove(&canvas, pixel(*window, 4815 + 225 + 90, 2640 + 112 - 50));
    QCOMPARE(canvas.ghost().size(), 1u);
    QCOMPARE(canvas.ghost()[0].Left, 4815.0f);
    QCOMPARE(canvas.ghost()[0].Top, 2640.0f);
    QCOMPARE(canvas.ghost()[0].code, 3.0);
    QVERIFY2(status().contains("Top 2640, Left 4815"), qPrintable(status()));
    key(*window, Qt::Key_M);
    QCOMPARE(canvas.ghost().size(), 2u);
    QCOMPARE(canvas.ghost()[1].Left, 11550.0f - 4815);
    QTest::mouseClick(&canvas, Qt::LeftButton, {},
                      pixel(*window, 4815 + 225 + 90, 2640 + 112 - 50));
    QCOMPARE(window->document().size(), 3u);
    QCOMPARE(window->document().bricks()[1].Left, 4815.0f);
    // Over a brick a press takes hold of it: no ghost.
    QVERIFY(canvas.ghost().empty());
    key(*window, Qt::Key_M);

    // The steps across and down apart, each entered with Return.
    for (const auto& [name, value] :
         {std::pair{"rasterBreed", "75"}, std::pair{"rasterHoog", "90"}}) {
      auto* box = window->findChild<QSpinBox*>(name);
      box->setFocus(Qt::TabFocusReason);
      QTest::keyClicks(box, value);
      QTest::keyClick(box, Qt::Key_Return);
    }
    QTest::mouseClick(&canvas, Qt::LeftButton, {},
                      pixel(*window, 495 + 75 * 40 + 225 + 20, 480 + 90 * 30 + 112 - 20));
    QCOMPARE(window->document().bricks().back().Left, 495.0f + 75 * 40);
    QCOMPARE(window->document().bricks().back().Top, 480.0f + 90 * 30);
    // Ctrl+G lays the grid through the chosen brick, for a level off the game's own grid.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, pixel(*window, 700, 700));
    key(*window, Qt::Key_G, Qt::ControlModifier);
    QTest::mouseMove(&canvas, pixel(*window, 500 + 75 * 60 + 225 + 20, 600 + 90 * 50 + 112 + 20));
    QCOMPARE(canvas.ghost().size(), 1u);
    QCOMPARE(canvas.ghost()[0].Left, 500.0f + 75 * 60);
    QCOMPARE(canvas.ghost()[0].Top, 600.0f + 90 * 50);
    key(*window, Qt::Key_S);
    QVERIFY(canvas.ghost().empty());
  }

  // Catches shapes that take a stroke per row: a rectangle and a line in any direction are one
  // drag each, on the grid, one step to undo, shown as a ghost before they are let go, with
  // their mirror images about either axis or both; Escape calls a shape off.
  void shapesAreOneDragWithTheirMirrorImages() {
    folder_->writeLevel("1020,1455,2\r\n");
    auto window = open();
    LevelDocument& document = window->document();
    LevelCanvas& canvas = window->canvas();
    const auto centre = [](double top, double left) { return QPointF(left + 225, top + 112); };
    const auto places = [&](std::size_t from) {
      std::vector<std::pair<float, float>> all;
      for (std::size_t i = from; i < document.size(); ++i)
        all.emplace_back(document.bricks()[i].Top, document.bricks()[i].Left);
      return all;
    };

    // A rectangle of three rows of four, less the place the green brick holds.
    key(*window, Qt::Key_R);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, pixel(*window, 975 + 225, 480 + 112));
    QTest::mouseMove(&canvas, pixel(*window, 2415 + 225, 1020 + 112));
    QCOMPARE(canvas.ghost().size(), 11u);
    QCOMPARE(document.size(), 1u);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, pixel(*window, 2415 + 225, 1020 + 112));
    QCOMPARE(document.size(), 12u);
    QCOMPARE(window->undoStack().count(), 1);
    QCOMPARE(places(1).front(), std::make_pair(480.0f, 975.0f));
    QCOMPARE(places(1).back(), std::make_pair(1020.0f, 2415.0f));
    key(*window, Qt::Key_Z, Qt::ControlModifier);

    // A diagonal line up and to the left, from where the press was.
    key(*window, Qt::Key_L);
    drag(*window, centre(1560, 2415), centre(480, 495), 5);
    // The place at 1020, 1455 holds the green brick already.
    QCOMPARE(places(1), (std::vector<std::pair<float, float>>{
                            {1560, 2415}, {1290, 1935}, {750, 975}, {480, 495}}));
    key(*window, Qt::Key_Z, Qt::ControlModifier);

    // Mirrored about both axes: a line of three takes three images each.
    key(*window, Qt::Key_M);
    key(*window, Qt::Key_M, Qt::ShiftModifier);
    drag(*window, centre(480, 975), centre(480, 1935), 4);
    QCOMPARE(document.size(), 1u + 3 * 4);
    for (const auto& [top, left] : places(1)) {
      QVERIFY(top == 480 || top == 4260);
      QVERIFY(left <= 1935 || left >= 11550 - 1935 - 1);
    }
    // Escape calls a shape off before it is let go.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, pixel(*window, 5000, 3000));
    QTest::mouseMove(&canvas, pixel(*window, 6000, 3500));
    key(*window, Qt::Key_Escape);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, pixel(*window, 6000, 3500));
    QCOMPARE(document.size(), 13u);
    QCOMPARE(window->undoStack().count(), 1);
  }

  // Catches a mirror image dropped unsaid: in symmetric drawing, a click whose image would
  // overlap a brick puts down the brick alone and the status bar says why; so does a shape.
  void aMirrorImageLeftOutIsSaidInTheStatusBar() {
    folder_->writeLevel("480,6300,2\r\n");
    auto window = open();
    key(*window, Qt::Key_M);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 4815 + 225, 480 + 112));
    QCOMPARE(window->document().size(), 2u);
    QVERIFY2(window->statusBar()->currentMessage().contains("1 spiegelbeeld weggelaten"),
             qPrintable(window->statusBar()->currentMessage()));
    key(*window, Qt::Key_R);
    drag(*window, {4815 + 225 - 480, 750 + 112}, {4815 + 225, 750 + 112}, 3);
    QCOMPARE(window->document().size(), 2u + 4);
    window->statusBar()->clearMessage();
    drag(*window, {5295 + 225, 480 + 112}, {5295 + 225, 480 + 112}, 1);
    QVERIFY2(window->statusBar()->currentMessage().contains("1 spiegelbeeld weggelaten"),
             qPrintable(window->statusBar()->currentMessage()));
  }

  // Catches a near miss that adds a brick: the select tool (S) never adds, a click on an empty
  // place chooses nothing, and a drag moves the selection as one step, drawing no brick anew.
  void selectToolNeverAddsAndMovesTheSelectionAsOneStep() {
    folder_->writeLevel("600,495,1\r\n600,975,2\r\n600,1455,3\r\n");
    auto window = open();
    LevelDocument& document = window->document();
    key(*window, Qt::Key_S);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 600, 700));
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, Qt::ShiftModifier,
                      pixel(*window, 1600, 700));
    QCOMPARE(document.selection(), (std::vector<std::size_t>{0, 2}));
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    QCOMPARE(document.size(), 3u);
    QCOMPARE(document.selectionSize(), 0u);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 600, 700));
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, Qt::ControlModifier,
                      pixel(*window, 1600, 700));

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
    QCOMPARE(document.bricks()[2].Left, 2415.0f);
    QCOMPARE(document.bricks()[2].Top, 2640.0f);
    QCOMPARE(document.bricks()[0].Left, 495.0f + 960);
    QCOMPARE(document.bricks()[1].Left, 975.0f);
    QCOMPARE(window->undoStack().count(), 1);

    // Escape calls off a drag: the bricks go back and there is nothing more to undo.
    QTest::mousePress(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 2600, 2700));
    QTest::mouseMove(&window->canvas(), pixel(*window, 3600, 2700));
    QCOMPARE(document.bricks()[2].Left, 3375.0f);
    key(*window, Qt::Key_Escape);
    QTest::mouseRelease(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3600, 2700));
    QCOMPARE(document.bricks()[2].Left, 2415.0f);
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

  // Catches a paste that lands diagonally off its copy instead of where the author points.
  void keysSelectNudgeRecolourCopyPasteAndDelete() {
    folder_->writeLevel("600,495,1\r\n600,975,2\r\n3000,495,3\r\n");
    auto window = open();
    LevelDocument& document = window->document();
    key(*window, Qt::Key_S);
    // A rubber band over the top row picks its two bricks.
    drag(*window, {300, 300}, {1500, 900}, 3);
    QCOMPARE(document.selection(), (std::vector<std::size_t>{0, 1}));

    key(*window, Qt::Key_Right);
    QCOMPARE(document.bricks()[0].Left, 510.0f);
    key(*window, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(document.bricks()[1].Top, 870.0f);
    key(*window, Qt::Key_4);
    key(*window, Qt::Key_K);
    QCOMPARE(document.bricks()[0].code, 4.0);
    QCOMPARE(document.bricks()[2].code, 3.0);

    key(*window, Qt::Key_C, Qt::ControlModifier);
    QCursor::setPos(window->canvas().mapToGlobal(pixel(*window, 6000, 4000)));
    const std::optional<QPointF> mouse = window->canvas().pointerTwips();
    QVERIFY(mouse && (*mouse - QPointF(6000, 4000)).manhattanLength() < 200);
    key(*window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(document.size(), 5u);
    QCOMPARE(document.selection(), (std::vector<std::size_t>{3, 4}));
    // The pair (930 by 225 twips) is centred on the mouse, snapped to the grid.
    const float top = 480 + std::round((mouse->y() - 112.5f - 480) / 270) * 270;
    QCOMPARE(document.bricks()[3].Left, 495 + std::round((mouse->x() - 465 - 495) / 480) * 480);
    QCOMPARE(document.bricks()[3].Top, top);
    QCOMPARE(document.bricks()[4].Left - document.bricks()[3].Left, 480.0f);
    key(*window, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(document.size(), 7u);
    // Ctrl+D: one row of the grid lower.
    QCOMPARE(document.bricks()[5].Top, top + 270);

    key(*window, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(document.selectionSize(), 7u);
    key(*window, Qt::Key_Delete);
    QCOMPARE(document.size(), 0u);
    for (int i = 0; i < 7; ++i) key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.size(), 3u);
    QCOMPARE(document.bricks()[0].Left, 495.0f);
    QCOMPARE(document.bricks()[0].code, 1.0);
  }

  // Catches mirror keys that turn about the wrong line: Shift+X about the field's middle
  // (Left becomes 11550 - Left), X about the selection's own middle, Ctrl+M a mirrored copy.
  void mirrorKeysTurnTheSelection() {
    folder_->writeLevel("600,975,1\r\n1050,2415,2\r\n");
    auto window = open();
    key(*window, Qt::Key_A, Qt::ControlModifier);
    key(*window, Qt::Key_X, Qt::ShiftModifier);
    QCOMPARE(lefts(*window), (std::vector<float>{10575, 9135}));
    key(*window, Qt::Key_X);
    QCOMPARE(lefts(*window), (std::vector<float>{9135, 10575}));
    key(*window, Qt::Key_Y);
    QCOMPARE(window->document().bricks()[0].Top, 1050.0f);
    for (int i = 0; i < 3; ++i) key(*window, Qt::Key_Z, Qt::ControlModifier);
    key(*window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(lefts(*window), (std::vector<float>{975, 2415, 10575, 9135}));
  }

  // Catches bricks outside the playfield that only Ctrl+A can reach: the canvas zooms out to
  // show them, zooms about the mouse, pans with the middle button and with Space held, and
  // Ctrl+0 brings the whole field back.
  void zoomAndPanReachBricksOffTheField() {
    folder_->writeLevel("600,12300,1\r\n");
    auto window = open();
    LevelCanvas& canvas = window->canvas();
    const TwipScale fit = canvas.scale();
    const auto inView = [&] {
      const TwipScale scale = canvas.scale();
      return QRectF(canvas.rect()).contains(scale.rect(12300, 600, 450, 225));
    };
    QVERIFY(!inView());
    key(*window, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(canvas.scale().factor < fit.factor);
    QVERIFY(inView());
    key(*window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(canvas.scale().factor, fit.factor);
    key(*window, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(canvas.scale().factor > fit.factor);
    key(*window, Qt::Key_0, Qt::ControlModifier);

    const QPointF mouse = pixel(*window, 3000, 2000);
    const QPointF under = canvas.twipsAt(mouse);
    QWheelEvent wheel(mouse, canvas.mapToGlobal(mouse), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    QVERIFY(canvas.scale().factor > fit.factor * 1.5);
    QVERIFY((canvas.twipsAt(mouse) - under).manhattanLength() < 1);

    const QPointF before = canvas.scale().origin;
    QTest::mousePress(&canvas, Qt::MiddleButton, {}, QPoint(200, 200));
    QTest::mouseMove(&canvas, QPoint(300, 250));
    QTest::mouseRelease(&canvas, Qt::MiddleButton, {}, QPoint(300, 250));
    QCOMPARE(canvas.scale().origin, before + QPointF(100, 50));
    QTest::keyPress(&canvas, Qt::Key_Space);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(300, 250));
    QTest::mouseMove(&canvas, QPoint(250, 250));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(250, 250));
    QTest::keyRelease(&canvas, Qt::Key_Space);
    QCOMPARE(canvas.scale().origin, before + QPointF(50, 50));
    QCOMPARE(window->document().size(), 1u);
  }

  // Catches a selected brick whose place nobody can read: the properties field shows the Top,
  // Left and colour of the selection and moves and recolours it as typed.
  void propertiesShowAndChangeTheSelection() {
    folder_->writeLevel("600,975,1\r\n1050,2415,2\r\n");
    auto window = open();
    PropertiesPanel& properties = window->properties();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 2500, 1100));
    QCOMPARE(properties.subject().text(), QString("Blokje 2"));
    QCOMPARE(properties.topField().text(), QString("1050"));
    QCOMPARE(properties.leftField().text(), QString("2415"));
    QCOMPARE(properties.colourField().currentText(), QString("Groen"));

    properties.leftField().setFocus();
    properties.leftField().selectAll();
    QTest::keyClicks(&properties.leftField(), "5775");
    QTest::keyClick(&properties.leftField(), Qt::Key_Return);
    QCOMPARE(window->document().bricks()[1].Left, 5775.0f);
    emit properties.colourField().activated(3);
    QCOMPARE(window->document().bricks()[1].code, 4.0);
    QCOMPARE(window->undoStack().count(), 2);

    window->canvas().setFocus();
    key(*window, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(properties.subject().text().startsWith("2 blokjes"));
    QCOMPARE(properties.topField().text(), QString("600"));
    QCOMPARE(properties.leftField().text(), QString("975"));
    QCOMPARE(properties.colourField().currentIndex(), -1);
  }

  // Catches a field that keeps the keyboard once the author is done with it: the next key meant
  // for the playfield (a colour, Delete, Ctrl+Z) went into the field, and leaving it then moved
  // every chosen brick to what that made of the number. Each field, ended each way, then the
  // playfield's keys.
  void fieldsGiveTheKeyboardBackToThePlayfield() {
    folder_->writeLevel("480,495,1\r\n480,975,2\r\n");
    enum class End { Return, Escape, Tab, Click };
    const std::pair<const char*, End> ends[] = {
        {"Return", End::Return}, {"Escape", End::Escape}, {"Tab", End::Tab}, {"click", End::Click}};
    // A field, what is typed into it, and what shows that it was applied.
    struct Field {
      const char* name;
      std::function<QWidget*(EditorWindow&)> widget;
      const char* typed;
      std::function<bool(EditorWindow&)> applied;
    };
    const auto box = [](const char* name) {
      return
          [name](EditorWindow& w) { return static_cast<QWidget*>(w.findChild<QSpinBox*>(name)); };
    };
    const Field fields[] = {
        {"Top", [](EditorWindow& w) { return &w.properties().topField(); }, "1020",
         [](EditorWindow& w) { return w.document().bricks()[1].Top == 1020.0f; }},
        {"Left", [](EditorWindow& w) { return &w.properties().leftField(); }, "1455",
         [](EditorWindow& w) { return w.document().bricks()[1].Left == 1935.0f; }},
        {"Colour", [](EditorWindow& w) { return &w.properties().colourField(); }, "", {}},
        {"Grid across", box("rasterBreed"), "90",
         [](EditorWindow& w) { return w.findChild<QSpinBox*>("rasterBreed")->value() == 90; }},
        {"Grid down", box("rasterHoog"), "45",
         [](EditorWindow& w) { return w.findChild<QSpinBox*>("rasterHoog")->value() == 45; }},
    };
    for (const Field& field : fields) {
      for (const auto& [endName, end] : ends) {
        const QByteArray name = QByteArray(field.name) + " ended with " + endName;
        // Each case from the defaults, not from what the one before left to remember.
        QDir(folder_->dir.filePath("config")).removeRecursively();
        auto window = open();
        window->resize(1280, 800);
        key(*window, Qt::Key_A, Qt::ControlModifier);
        QWidget* widget = field.widget(*window);
        // As Tab enters it: its text chosen, to be typed over.
        widget->setFocus(Qt::TabFocusReason);
        if (*field.typed)
          QTest::keyClicks(widget, field.typed);
        // A letter is no part of a number: it chooses the select tool, and the field stays as
        // typed.
        QTest::keyClick(widget, Qt::Key_S);
        QVERIFY2(action(*window, "gereedschapKiezen")->isChecked(), name);
        switch (end) {
          case End::Return:
          case End::Escape:
            QTest::keyClick(widget, end == End::Return ? Qt::Key_Return : Qt::Key_Escape);
            break;
          case End::Tab:
            QTest::keyClick(widget, Qt::Key_Tab);
            break;
          case End::Click:
            QTest::mouseClick(&window->canvas(), Qt::MiddleButton, {}, pixel(*window, 6000, 5000));
            break;
        }
        if (field.applied)
          QVERIFY2(field.applied(*window) == (end != End::Escape), name);
        QWidget* now = QApplication::focusWidget();
        // Tab goes on along the tab order, the other ways back to the playfield.
        QVERIFY2(end == End::Tab ? now != widget : now == &window->canvas(), name);
        const std::size_t bricks = window->document().size();
        const bool typingField = qobject_cast<QLineEdit*>(now) || qobject_cast<QSpinBox*>(now);
        // A digit is a colour, unless Tab took the author into the next number field.
        if (!typingField) {
          QTest::keyClick(now, Qt::Key_3);
          QVERIFY2(action(*window, "kleur3")->isChecked(), name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY2(window->document().size() == 0, name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(window->document().size() == bricks, name);
      }
    }
  }

  // Catches levels reached only through the list, which named no file nor folder: Page Down
  // and Page Up step through the nine, round at either end, and the list and the title say
  // which file of which folder is edited.
  void pageKeysStepThroughTheLevelsNamedByTheirFiles() {
    auto window = open();
    auto* list = window->findChild<QToolBar*>("werkbalk")->findChild<QComboBox*>();
    QCOMPARE(list->currentText(), QString("Reeks 1, level 1: morvLevel11"));
    QVERIFY(window->windowTitle().contains(QDir::toNativeSeparators(levelFolder())));
    key(*window, Qt::Key_PageUp);
    QVERIFY(window->windowTitle().startsWith("morvLevel33"));
    key(*window, Qt::Key_PageDown);
    key(*window, Qt::Key_PageDown);
    QVERIFY(window->windowTitle().startsWith("morvLevel12"));
    QCOMPARE(list->currentText(), QString("Reeks 1, level 2: morvLevel12"));
    QCOMPARE(QApplication::focusWidget(), &window->canvas());
  }

  // Catches switching level throwing the undo history away: each level keeps its own while the
  // editor runs, and closing asks once about every level with unsaved changes.
  void eachLevelKeepsItsHistoryAndClosingAsksOnce() {
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    window->chooseLevel(2, 3);
    QVERIFY(window->windowTitle().contains("morvLevel23"));
    QCOMPARE(window->document().size(), 0u);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    window->chooseLevel(1, 1);
    QVERIFY(dialogs_.asked.isEmpty());
    QCOMPARE(window->document().size(), 1u);
    key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 0u);
    key(*window, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(window->isWindowModified());

    dialogs_.saveAnswers = {UnsavedChoice::Cancel};
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(dialogs_.asked, QStringList{"morvLevel11, morvLevel23"});
    dialogs_.saveAnswers = {UnsavedChoice::Save};
    QVERIFY(window->close());
    QVERIFY(QFile(folder_->level()).size() > 0);
    QVERIFY(QFile(folder_->level("morvLevel23")).size() > 0);
  }

  // Catches a level with errors saved without a word.
  void savingWritesTheGameFormatAndSaysWhenTheLevelHasErrors() {
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 1000, 1000));
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 1000));
    key(*window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->isWindowModified());
    QFile file(folder_->level());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(formatLevel(window->document().bricks()).c_str()));
    QVERIFY(dialogs_.told.isEmpty());

    PropertiesPanel& properties = window->properties();
    properties.leftField().setText("12500");
    emit properties.leftField().editingFinished();
    key(*window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!window->isWindowModified());
    QCOMPARE(dialogs_.told.size(), 1);
    QVERIFY(dialogs_.told[0].contains("opgeslagen"));
    QVERIFY(dialogs_.told[0].contains("1 fout"));
  }

  // Catches a damaged file that looks saved: saving it drops what the game stops reading at.
  void openingAFaultyFileTellsWhereReadingStoppedAndMarksItUnsaved() {
    folder_->writeLevel("600,495,1\r\n600,975;2\r\n600,1455,3\r\n");
    auto window = open();
    QCOMPARE(window->document().size(), 1u);
    QCOMPARE(dialogs_.told.size(), 1);
    QVERIFY(dialogs_.told[0].contains("regel 2"));
    QVERIFY(!window->problems().problems().empty());
    QVERIFY(window->isWindowModified());
  }

  // The panel lists errors before warnings; a click on an overlap selects the brick on top alone,
  // so that Delete does not take the one under it too, and a click brings the brick into view.
  void problemsListErrorsFirstAndAClickShowsTheBrick() {
    folder_->writeLevel("600,495,1\r\n650,600,3\r\n7000,30000,2\r\n");
    auto window = open();
    const auto& problems = window->problems().problems();
    QCOMPARE(problems.size(), 2u);
    QCOMPARE(problems[0].kind, ProblemKind::Unreachable);
    QCOMPARE(problems[1].kind, ProblemKind::Overlap);
    const auto click = [&](int row) {
      const QModelIndex index = window->problems().model()->index(row, 0);
      QTest::mouseClick(window->problems().viewport(), Qt::LeftButton, {},
                        window->problems().visualRect(index).center());
    };
    click(1);
    QCOMPARE(window->document().selection(), (std::vector<std::size_t>{1}));
    click(0);
    QCOMPARE(window->document().selection(), (std::vector<std::size_t>{2}));
    QVERIFY(QRectF(window->canvas().rect())
                .contains(window->canvas().scale().rect(30000, 7000, 450, 225)));

    key(*window, Qt::Key_Delete);
    QSignalSpy checked(&window->problems(), &ProblemList::checked);
    QVERIFY(checked.wait(2000));
    QCOMPARE(window->problems().problems().size(), 1u);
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

  // Catches two editors on one folder where the second save removes the first one's brick: the
  // second asks before overwriting, offers to reload, and asks again when it is brought back to
  // the front after another change.
  void aFileChangedOnDiskIsNeverSavedOverUnasked() {
    folder_->writeLevel("600,495,1\r\n");
    auto first = open();
    auto second = open();
    QTest::mouseClick(&first->canvas(), Qt::LeftButton, {}, pixel(*first, 3000, 3000));
    action(*first, "opslaan")->trigger();
    QTest::mouseClick(&second->canvas(), Qt::LeftButton, {}, pixel(*second, 3000, 5000));
    const QByteArray firsts = folder_->read("Data/morvLevel11");

    dialogs_.diskAnswers = {DiskChoice::Cancel};
    action(*second, "opslaan")->trigger();
    QCOMPARE(dialogs_.asked, QStringList{"morvLevel11"});
    QCOMPARE(folder_->read("Data/morvLevel11"), firsts);
    dialogs_.diskAnswers = {DiskChoice::Reload};
    action(*second, "opslaan")->trigger();
    QCOMPARE(folder_->read("Data/morvLevel11"), firsts);
    QCOMPARE(second->document().size(), 2u);
    QVERIFY(!second->isWindowModified());

    // Each window looks when it comes to the front.
    QCoreApplication::processEvents();
    folder_->writeLevel("600,495,1\r\n600,975,2\r\n600,1455,3\r\n");
    dialogs_.yesNo = {true};
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    QTRY_COMPARE(first->document().size(), 3u);
  }

  // Catches New discarding unsaved work unasked, and the folder commands.
  void newOpenFolderAndSaveTheSetElsewhere() {
    folder_->writeLevel("600,495,1\r\n");
    auto window = open();
    key(*window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 0u);
    QVERIFY(dialogs_.asked.isEmpty());
    key(*window, Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    dialogs_.saveAnswers = {UnsavedChoice::Cancel};
    key(*window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(dialogs_.asked.size(), 1);
    QCOMPARE(window->document().size(), 2u);

    const QString elsewhere = folder_->dir.filePath("elsewhere");
    dialogs_.folders = {elsewhere};
    key(*window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->levelPath(), elsewhere + "/Data/morvLevel11");
    QCOMPARE(QFile(window->levelPath()).size(),
             qint64(formatLevel(window->document().bricks()).size()));

    QTemporaryDir other;
    QDir(other.path()).mkdir("Data");
    QFile file(other.filePath("Data/morvLevel11"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1000,1000,4\r\n");
    file.close();
    dialogs_.folders = {other.path()};
    key(*window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(window->document().size(), 1u);
    QCOMPARE(window->document().bricks()[0].code, 4.0);
  }

  // Catches a set that cannot go into a new folder: Qt's own folder dialog refuses a typed name
  // that does not exist yet ("Map niet gevonden"). Saving the set takes it; opening a folder
  // still wants one that exists.
  void theFolderDialogTakesANewFolderForTheSet() {
    QWidget parent;
    QtAuthorDialogs dialogs(&parent);
    const QString fresh = folder_->dir.filePath("nieuw");
    // Once the dialog shows: the new name typed and Return pressed; whatever it answers then is
    // closed, since the test looks at what chooseFolder returns.
    const auto typeInto = [fresh] {
      auto* poll = new QTimer;
      poll->setInterval(10);
      QObject::connect(poll, &QTimer::timeout, [poll, fresh] {
        QFileDialog* dialog = nullptr;
        for (QWidget* each : QApplication::topLevelWidgets()) {
          if (auto* found = qobject_cast<QFileDialog*>(each); found && found->isVisible())
            dialog = found;
        }
        if (!dialog)
          return;
        poll->deleteLater();
        poll->stop();
        auto* closer = new QTimer;
        closer->setInterval(20);
        QObject::connect(
            closer, &QTimer::timeout,
            [closer, ticks = 0, shown = QPointer<QFileDialog>(dialog)]() mutable {
              for (QWidget* each : QApplication::topLevelWidgets()) {
                if (each->isVisible() && (qobject_cast<QMessageBox*>(each) || each == shown))
                  each->close();
              }
              if (++ticks == 10) {
                closer->stop();
                closer->deleteLater();
              }
            });
        // Started first: a refusal's box would hold up Return until it is closed.
        closer->start();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(fresh);
        QTest::keyClick(name, Qt::Key_Return);
      });
      poll->start();
    };
    typeInto();
    QCOMPARE(dialogs.chooseFolder("Set", folder_->dir.path(), true), fresh);
    typeInto();
    QCOMPARE(dialogs.chooseFolder("Open", folder_->dir.path(), false), QString());
  }

  // Catches an editor that forgets everything between runs: the grid's steps, the colour, the
  // symmetry, the tool and the window's size come back, and the folders worked in are offered
  // in the File menu, the newest first, each opening its levels.
  void settingsAndRecentFoldersComeBackInTheNextRun() {
    QTemporaryDir other;
    QDir(other.path()).mkdir("Data");
    {
      auto window = open();
      window->resize(1100, 700);
      window->findChild<QSpinBox*>("rasterBreed")->setValue(240);
      key(*window, Qt::Key_3);
      key(*window, Qt::Key_M, Qt::ShiftModifier);
      key(*window, Qt::Key_L);
      dialogs_.folders = {other.path()};
      key(*window, Qt::Key_O, Qt::ControlModifier);
      QVERIFY(window->levelPath().startsWith(other.path()));
    }
    auto window = open();
    QCOMPARE(window->size(), QSize(1100, 700));
    QCOMPARE(window->findChild<QSpinBox*>("rasterBreed")->value(), 240);
    QVERIFY(action(*window, "kleur3")->isChecked());
    QVERIFY(action(*window, "symmetrischBovenOnder")->isChecked());
    QVERIFY(!action(*window, "symmetrisch")->isChecked());
    QVERIFY(action(*window, "gereedschapLijn")->isChecked());

    auto* recent = window->findChild<QMenu*>("recenteMappen");
    emit recent->aboutToShow();
    QStringList offered;
    for (QAction* each : recent->actions()) offered << each->text();
    QCOMPARE(offered, (QStringList{QDir::toNativeSeparators(folder_->dir.path()),
                                   QDir::toNativeSeparators(other.path())}));
    recent->actions().at(1)->trigger();
    QVERIFY(window->levelPath().startsWith(other.path()));
  }

  // Catches a paste of millions that freezes the window and saves a level the game cannot load.
  void aPastePastTheBrickLimitIsRefusedAtOnce() {
    auto window = open();
    QGuiApplication::clipboard()->setText(QByteArray("600,975,1\r\n").repeated(40000));
    key(*window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialogs_.told.size(), 1);
    QVERIFY(dialogs_.told[0].contains("32.766"));
    QCOMPARE(window->document().size(), 0u);
    QCOMPARE(window->undoStack().count(), 0);
  }

  // Catches a paste of unusable data that said nothing, and one that is usable only in part
  // dropping the rest unmentioned; an empty clipboard is no error.
  void aPasteSaysWhatItCouldNotRead() {
    QByteArray noise(1 << 20, '\0');
    QRandomGenerator generator(28);
    for (char& byte : noise) byte = static_cast<char>(generator.bounded(256));
    noise[0] = '#';  // not a digit, whatever the seed
    const struct {
      const char* name;
      QByteArray text;
      std::size_t bricks;
      const char* told;    // in a box; empty: none
      const char* status;  // in the status bar
    } cases[] = {
        {"random bytes", noise, 0, "geen blokjes", ""},
        {"50 MB of x", QByteArray(50 << 20, 'x'), 0, "regel 1, kolom 1", ""},
        {"bricks, then noise", "600,495,1\r\n600,975,2\r\n" + noise, 2, "", "Geplakt tot regel 3"},
        {"nothing", QByteArray(), 0, "", "niets om te plakken"},
    };
    auto window = open();
    for (const auto& c : cases) {
      dialogs_.told.clear();
      if (c.text.isEmpty())
        QGuiApplication::clipboard()->clear();
      else
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
      const std::size_t before = window->document().size();
      key(*window, Qt::Key_V, Qt::ControlModifier);
      QVERIFY2(window->document().size() == before + c.bricks, c.name);
      QVERIFY2(dialogs_.told.size() == (*c.told ? 1 : 0), c.name);
      if (*c.told)
        QVERIFY2(dialogs_.told[0].contains(c.told), qPrintable(dialogs_.told[0]));
      QVERIFY2(window->statusBar()->currentMessage().contains(c.status),
               qPrintable(window->statusBar()->currentMessage()));
    }
  }

  // Catches F1 doing nothing: the help names the tools, every key, the format and the problems.
  void f1ShowsHelpWithEveryKey() {
    auto window = open();
    key(*window, Qt::Key_F1);
    QVERIFY(window->helpWindow() && window->helpWindow()->isVisible());
    const QString help = window->helpWindow()->text();
    for (const char* wanted :
         {"Tekenen", "Symmetrisch tekenen", "Ctrl+Y", "Shift+X", "Ctrl+M", "Top,Left,kleur",
          "overlapt", "geen blokjes", "Testspelen", "Escape", "F10", "Alt", "PgDown",
          "geven ze het toetsenbord terug", "Shift+F5 stopt het testspel vanuit het venster"})
      QVERIFY2(help.contains(wanted), wanted);
  }

  // Catches a keyboard that cannot place a brick nor reach the palette and test play: Insert adds
  // a brick beside the last one, and Tab reaches every tool bar button.
  void theKeyboardAlonePlacesBricksAndReachesEveryButton() {
    auto window = open();
    // Wide enough for the whole tool bar, which a narrower window folds away in part.
    window->resize(1280, 800);
    key(*window, Qt::Key_Insert);
    key(*window, Qt::Key_Insert);
    QCOMPARE(lefts(*window), (std::vector<float>{495, 975}));
    key(*window, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(lefts(*window), (std::vector<float>{495, 1455}));

    auto* bar = window->findChild<QToolBar*>("werkbalk");
    QSet<QWidget*> reached;
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.insert(QApplication::focusWidget());
    }
    QVERIFY(reached.contains(bar->widgetForAction(action(*window, "kleur4"))));
    QVERIFY(reached.contains(bar->widgetForAction(action(*window, "testspelen"))));
    QVERIFY(reached.contains(&window->properties().leftField()));
  }

  // Catches menus the keyboard cannot open, and Alt held during a click that opens them when let
  // go: F10 opens the first menu, Right the next, whose first item undoes; a lone Alt opens them
  // too, and Escape gives the keys back to the canvas.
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

  // Test play hands the game the level as it stands, unsaved; the editor stays at hand, F5 again
  // plays the newest version and Shift+F5 ends the game at once. An empty level is explained
  // instead of played.
  void testPlayRunsTheGameOnTheUnsavedLevel() {
    auto window = open();
    key(*window, Qt::Key_F5);
    QCOMPARE(dialogs_.told.size(), 1);
    QVERIFY(dialogs_.told[0].contains("geen blokjes"));
    QVERIFY(!window->testPlay().running());

    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    QSignalSpy ended(&window->testPlay(), &TestPlay::ended);
    key(*window, Qt::Key_F5);
    QVERIFY(ended.wait(5000));
    QVERIFY(window->isWindowModified());
    const QByteArray arguments = folder_->read("arguments");
    QVERIFY(arguments.startsWith("--play-level "));
    QVERIFY(arguments.contains("--program-folder " + folder_->dir.path().toUtf8()));
    QCOMPARE(folder_->read("played"), QByteArray(formatLevel(window->document().bricks()).c_str()));
    QVERIFY(!QFile::exists(folder_->level()));

    QFile(folder_->dir.filePath("linger")).open(QIODevice::WriteOnly);
    key(*window, Qt::Key_F5);
    QTRY_VERIFY(folder_->read("arguments") != arguments);
    QVERIFY(window->testPlay().running());
    const QString played = QString::fromUtf8(folder_->read("arguments").split(' ')[1]);
    QVERIFY(QFile::exists(played));
    key(*window, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(!window->testPlay().running());
    QVERIFY(!QFile::exists(played));
  }

  // Catches a hang-up or a polite kill that drops unsaved work, leaves the test game running or
  // its temporary folder behind: the work is kept and offered back at the next start.
  void aSignalKeepsUnsavedWorkForTheNextStartAndEndsTheGame() {
    QFile(folder_->dir.filePath("linger")).open(QIODevice::WriteOnly);
    auto window = open();
    QSignalSpy ended(window.get(), &EditorWindow::endedBySignal);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    key(*window, Qt::Key_F5);
    QTRY_VERIFY(QFile::exists(folder_->dir.filePath("arguments")));
    QVERIFY(window->testPlay().running());
    const QString played = QString::fromUtf8(folder_->read("arguments").split(' ')[1]);

    ::raise(SIGHUP);
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), 128 + SIGHUP);
    QVERIFY(!window->testPlay().running());
    QVERIFY(!QFile::exists(played));
    const QString kept = window->keeper().file();
    QCOMPARE(keptBricks(kept, "morvLevel11"), window->document().bricks());
    window.reset();

    dialogs_.recoverAnswers = {RecoverChoice::Restore};
    window = open();
    QCOMPARE(dialogs_.asked, QStringList{"morvLevel11"});
    QCOMPARE(window->document().size(), 1u);
    QVERIFY(window->isWindowModified());
    QVERIFY(!QFile::exists(folder_->level()));
    // Restored work stays kept: in this editor's own file, and the file it came from goes.
    QCOMPARE(keptBricks(window->keeper().file(), "morvLevel11"), window->document().bricks());
    QVERIFY(!QFile::exists(kept));
    // Closed without saving, by the author's choice: nothing is left to offer.
    dialogs_.saveAnswers = {UnsavedChoice::Discard};
    QVERIFY(window->close());
    window.reset();
    window = open();
    QCOMPARE(dialogs_.asked.size(), 2);
    QCOMPARE(window->document().size(), 0u);
    QCOMPARE(QDir(herstel()).entryList(QDir::Files), QStringList{});
  }

  // Catches a signal that ends the editor at once, its default, with unsaved work lost: every
  // one that can be sent to it ends it as a polite kill does.
  void everyTerminatingSignalKeepsTheWork() {
    for (const int signal : {SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGPWR}) {
      init();
      auto window = open();
      QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
      ::raise(signal);
      QTRY_COMPARE(ended_, QList<int>{128 + signal});
      QCOMPARE(keptBricks(window->keeper().file(), "morvLevel11"), window->document().bricks());
    }
  }

  // Catches work kept only at a signal (a kill -9 or a crash lost it all), and a write for every
  // move of a drag: it is on disk within about a second of a change, at most once a second,
  // and goes once the level is saved.
  void workIsKeptWithinASecondAndGoesOnceSaved() {
    auto window = open();
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    QTRY_VERIFY_WITH_TIMEOUT(!window->keeper().file().isEmpty(), 3000);
    const QString kept = window->keeper().file();
    QCOMPARE(keptBricks(kept, "morvLevel11"), window->document().bricks());

    // A stroke of 30 moves over 1.5 s.
    const int writes = window->keeper().writes();
    LevelCanvas& canvas = window->canvas();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, pixel(*window, 600, 6000));
    for (int step = 1; step <= 30; ++step) {
      QTest::mouseMove(&canvas, pixel(*window, 600 + 300 * step, 6000));
      QTest::qWait(50);
    }
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, pixel(*window, 9600, 6000));
    QVERIFY2(window->keeper().writes() - writes <= 3,
             QByteArray::number(window->keeper().writes() - writes));
    QTRY_COMPARE_WITH_TIMEOUT(keptBricks(kept, "morvLevel11"), window->document().bricks(), 3000);
    QVERIFY(window->document().size() > 10);

    key(*window, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(kept), 3000);
    QCOMPARE(window->keeper().file(), QString());
  }

  // Catches an ending while a question is open that deletes kept work, or acts on the answer
  // the question's end gives: every question, ended by each terminating signal or by Escape
  // (which is also what closing a box gives, see the next test), with unsaved work on one level
  // and the kept work of an ended editor on another. The work is kept, the other work stays,
  // no level file changes, and the next start offers both.
  void everyQuestionEndedBySignalOrEscapeKeepsAllWork() {
    struct Question {
      const char* dialog;
      std::function<void(EditorWindowTest&, EditorWindow&)> raise;
      QByteArray level = "600,495,1\r\n";  // what the level file holds after
    };
    const Question questions[] = {
        {"recover", nullptr},
        {"save", [](EditorWindowTest&, EditorWindow& w) { w.close(); }},
        {"save",
         [](EditorWindowTest&, EditorWindow& w) { key(w, Qt::Key_O, Qt::ControlModifier); }},
        {"overwrite",
         [](EditorWindowTest& t, EditorWindow& w) {
           t.folder_->writeLevel("600,1455,3\r\n");
           key(w, Qt::Key_S, Qt::ControlModifier);
         },
         "600,1455,3\r\n"},
        {"reload",
         [](EditorWindowTest& t, EditorWindow& w) {
           t.folder_->writeLevel("600,1455,3\r\n");
           w.chooseLevel(1, 2);
           w.chooseLevel(1, 1);
         },
         "600,1455,3\r\n"},
        {"set",
         [](EditorWindowTest& t, EditorWindow& w) {
           const QString other = t.folder_->dir.filePath("other");
           QDir().mkpath(other + "/Data");
           QFile(other + "/Data/morvLevel11").open(QIODevice::WriteOnly);
           t.dialogs_.folders = {other};
           key(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"folder",
         [](EditorWindowTest&, EditorWindow& w) {
           key(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"tell",
         [](EditorWindowTest&, EditorWindow& w) {
           w.chooseLevel(1, 2);
           key(w, Qt::Key_F5);
         }},
    };
    for (const Question& question : questions) {
      for (const int signal : {SIGTERM, SIGHUP, SIGINT, 0}) {
        const QByteArray row =
            QByteArray(question.dialog) + " " + (signal ? QByteArray(strsignal(signal)) : "Escape");
        init();
        folder_->writeLevel("600,495,1\r\n");
        const QString other = keptByAnEndedEditor("morvLevel33", {{900, 975, 4}});
        const QByteArray otherBytes = contents(other);
        const bool atStart = question.raise == nullptr;
        if (atStart) {
          dialogs_.interruptAt = question.dialog;
          dialogs_.interruptWith = signal;
        }
        auto window = open();
        if (!atStart) {
          QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
          dialogs_.interruptAt = question.dialog;
          dialogs_.interruptWith = signal;
          question.raise(*this, *window);
        }
        QVERIFY2(signal ? ended_ == QList<int>{128 + signal} : ended_.isEmpty(), row);
        QVERIFY2(contents(other) == otherBytes, row);
        QVERIFY2((levelFiles() == QMap<QString, QByteArray>{{"morvLevel11", question.level}}), row);
        if (!atStart) {
          window->chooseLevel(1, 1);
          QVERIFY2(window->document().size() == 2, row);
        }
        window.reset();
        dialogs_ = {};
        ended_.clear();
        window = open();
        QVERIFY2(
            dialogs_.asked == QStringList{atStart ? "morvLevel33" : "morvLevel11, morvLevel33"},
            row + ": " + dialogs_.asked.join("|").toUtf8());
      }
    }
  }

  // The recovery question's real box: Return restores, Escape and closing the box keep the work
  // for later, and only the explicit button discards it.
  void theRecoveryBoxKeepsTheWorkUnlessDiscardIsChosen() {
    QtAuthorDialogs dialogs(nullptr);
    const auto answer = [&](const std::function<void(QMessageBox&)>& act) {
      QTimer::singleShot(
          0, [&] { act(*qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
      return dialogs.askToRecover("morvLevel11", {"Een opmerking."});
    };
    QCOMPARE(answer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
             RecoverChoice::Later);
    QCOMPARE(answer([](QMessageBox& box) { box.close(); }), RecoverChoice::Later);
    QCOMPARE(answer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }),
             RecoverChoice::Restore);
    QCOMPARE(answer([](QMessageBox& box) {
               QVERIFY(box.text().contains("Een opmerking."));
               for (QAbstractButton* button : box.buttons()) {
                 if (button->text() == "Weggooien")
                   button->click();
               }
             }),
             RecoverChoice::Discard);
  }

  // Catches two editors on one level, both ended, where the last writer wins: both versions
  // are kept; the newer is restored and the older offered again at the next start.
  void twoEditorsOnOneLevelBothEndedLoseNeither() {
    auto first = open();
    auto second = open();
    QTest::mouseClick(&first->canvas(), Qt::LeftButton, {}, pixel(*first, 3000, 3000));
    QTest::mouseClick(&second->canvas(), Qt::LeftButton, {}, pixel(*second, 6000, 3000));
    QTest::mouseClick(&second->canvas(), Qt::LeftButton, {}, pixel(*second, 6000, 5000));
    const std::vector<BrickRecord> firsts = first->document().bricks();
    const std::vector<BrickRecord> seconds = second->document().bricks();
    ::raise(SIGTERM);
    QTRY_COMPARE(ended_.size(), 2);
    QVERIFY(first->keeper().file() != second->keeper().file());
    first.reset();
    second.reset();

    dialogs_.recoverAnswers = {RecoverChoice::Restore};
    auto third = open();
    QCOMPARE(dialogs_.asked, QStringList{"morvLevel11"});
    QCOMPARE(dialogs_.recoveryNotes.size(), 1);
    QVERIFY(dialogs_.recoveryNotes[0].contains("oudere versie"));
    const std::vector<BrickRecord> restored = third->document().bricks();
    QVERIFY(restored == firsts || restored == seconds);
    dialogs_.saveAnswers = {UnsavedChoice::Discard};
    QVERIFY(third->close());
    third.reset();

    dialogs_.recoverAnswers = {RecoverChoice::Restore};
    auto fourth = open();
    QCOMPARE(dialogs_.asked.size(), 3);
    QCOMPARE(fourth->document().bricks(), restored == firsts ? seconds : firsts);
  }

  // Catches kept work of another folder never offered: named at the start, offered when that
  // folder is opened.
  void keptWorkOfAnotherFolderIsNamedAndOfferedThere() {
    const QString other = folder_->dir.filePath("other/Data");
    QDir().mkpath(other);
    keptByAnEndedEditor("morvLevel12", {{600, 495, 2}}, other);
    auto window = open();
    QVERIFY(dialogs_.asked.isEmpty());
    QCOMPARE(dialogs_.told.size(), 1);
    QVERIFY(dialogs_.told[0].contains(other));
    dialogs_.recoverAnswers = {RecoverChoice::Restore};
    QVERIFY(window->openFolder(other));
    QCOMPARE(dialogs_.asked, QStringList{"morvLevel12"});
    window->chooseLevel(1, 2);
    QCOMPARE(window->document().size(), 1u);
  }

  // Catches unsaved work that cannot be kept anywhere without a word: the status bar names the
  // levels and the system's reason.
  void workThatCannotBeKeptIsNamedInTheStatusBar() {
    for (const QString& path :
         {herstel(), levelFolder() + "/.korvelin-editor-herstel", folder_->dir.filePath("plain")})
      QFile(path).open(QIODevice::WriteOnly);
    qunsetenv("XDG_RUNTIME_DIR");
    const ScopedVariable temporary("TMPDIR", QFile::encodeName(folder_->dir.filePath("plain")));
    auto window = open();
    auto* trouble = window->findChild<QLabel*>("nietBewaard");
    QVERIFY(trouble && !trouble->isVisible());
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, pixel(*window, 3000, 3000));
    QTRY_VERIFY_WITH_TIMEOUT(trouble->isVisible(), 3000);
    QVERIFY2(trouble->text().contains("morvLevel11 kan nergens worden bewaard"),
             trouble->text().toUtf8());
    QVERIFY(trouble->text().contains(strerror(ENOTDIR)));
  }
};

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
