// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QTest>
#include <functional>

#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

namespace {

// The main window on screen and active, as the player has it, taking keys through its platform
// window as the desktop delivers them.
QWindow* shownMainWindow(Shell& s) {
  MainWindow& window = s.shell->mainWindow();
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window) ? window.windowHandle() : nullptr;
}

QMenu* openMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void altAlone(QWindow* window) {
  QTest::keyPress(window, Qt::Key_Alt);
  QTest::keyRelease(window, Qt::Key_Alt);
}

void f10(QWindow* window) {
  QTest::keyClick(window, Qt::Key_F10);
}

struct Opener {
  const char* name;
  std::function<void(QWindow*)> press;
};
const Opener kOpeners[] = {{"F10", f10}, {"lone Alt", altAlone}};

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a menu bar that loses, renames, reorders or re-nests an item of the game's tree.
  void barMirrorsTheTree() {
    Shell s;
    const MenuTree& tree = s.shell->game().window.menu;
    GameMenu& menu = s.shell->mainWindow().gameMenu();
    QMenuBar* bar = s.shell->mainWindow().menuBar();
    QCOMPARE(bar->actions().size(), 1);
    for (const MenuItem& item : tree.items()) {
      QAction* action = menu.action(item.id);
      QVERIFY2(action, item.name.data());
      QCOMPARE(action->isSeparator(), item.isSeparator());
      if (!item.isSeparator())
        QCOMPARE(action->text(), QString::fromUtf8(item.Caption.data()));
      // The action stands in the menu of the nearest item above it that is one level up.
      QMenu* parent = nullptr;
      for (auto it = tree.items().begin(); it->id != item.id; ++it) {
        if (it->depth == item.depth - 1)
          parent = menu.action(it->id)->menu();
      }
      if (item.depth == 0) {
        QVERIFY(bar->actions().contains(action));
      } else {
        QVERIFY2(parent && parent->actions().contains(action), item.name.data());
      }
    }
    QCOMPARE(menu.action(MenuId::mnuStoppen)->text(), QString("Stoppen"));
  }

  // Catches Qt turning a caption into an access key, or a shortcut slipping in.
  void noAccessKeysOrShortcuts() {
    Shell s;
    for (const MenuItem& item : s.shell->game().window.menu.items()) {
      QAction* action = s.shell->mainWindow().gameMenu().action(item.id);
      QVERIFY(action->shortcut().isEmpty());
      QVERIFY(!action->text().contains('&'));
    }
  }

  // The window first shows exactly two check marks and one disabled item.
  void firstStates() {
    Shell s;
    GameMenu& menu = s.shell->mainWindow().gameMenu();
    QStringList checked;
    QStringList disabled;
    for (const MenuItem& item : s.shell->game().window.menu.items()) {
      QAction* action = menu.action(item.id);
      if (action->isChecked())
        checked << action->text();
      if (!action->isEnabled())
        disabled << action->text();
    }
    QCOMPARE(checked, QStringList({"Reeks 1", "Voor gevorderden"}));
    QCOMPARE(disabled, QStringList({"Opnieuw spelen"}));
  }

  // Catches a menu that does not follow the game after a command chosen through the real action.
  void actionsReachTheGameAndStatesFollow() {
    Shell s;
    GameMenu& menu = s.shell->mainWindow().gameMenu();
    menu.action(MenuId::mnuHard)->trigger();
    QCOMPARE(s.shell->game().state.Difficulty, kHard);
    QVERIFY(menu.action(MenuId::mnuHard)->isChecked());
    QVERIFY(!menu.action(MenuId::mnuMedium)->isChecked());

    menu.action(MenuId::mnuStart)->trigger();
    QVERIFY(s.shell->game().pacer().running());
    QVERIFY(!menu.action(MenuId::mnuStart)->isEnabled());
    QVERIFY(menu.action(MenuId::mnuOpnieuw)->isEnabled());
  }

  // Catches a Restart chosen during play that leaves the old game running or the old pace.
  void restartDuringAGame() {
    Shell s;
    frmMorvane& game = s.shell->game();
    GameMenu& menu = s.shell->mainWindow().gameMenu();
    menu.action(MenuId::mnuStart)->trigger();
    game.keyDown(kKeyUp);
    s.runPasses(20);
    const std::int64_t startInterval = s.shell->scheduler().passIntervalNs();
    game.window.Box[1].Visible = false;  // as if knocked out

    menu.action(MenuId::mnuReeks3)->trigger();
    QCOMPARE(game.state.Series, 3);
    QVERIFY(game.state.BallHeld);
    QCOMPARE(s.shell->scheduler().passIntervalNs(), startInterval * 10);
    QVERIFY(menu.action(MenuId::mnuReeks3)->isChecked());
    QVERIFY(!menu.action(MenuId::mnuReeks1)->isChecked());
    QVERIFY(!menu.action(MenuId::mnuStart)->isEnabled());

    const std::uint64_t before = game.passesRun();
    s.runPasses(3);
    QCOMPARE(game.passesRun(), before + 3);
  }

  // Catches a menu the keyboard cannot reach, and keys that reach the game or its recording
  // on the way: F10 and a lone Alt open the menu, Down and Return choose its first item.
  void keyboardOpensTheMenuAndChooses() {
    for (const Opener& opener : kOpeners) {
      Shell s;
      std::vector<InputEvent> recorded;
      s.shell->recordTo([&](const InputEvent& event) { recorded.push_back(event); });
      QWindow* window = shownMainWindow(s);
      QVERIFY(window);
      opener.press(window);
      QMenu* menu = openMenu();
      QVERIFY2(menu, opener.name);
      QCOMPARE(menu, s.shell->mainWindow().gameMenu().action(MenuId::mnuMenu)->menu());
      QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
      QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
      QVERIFY2(!openMenu(), opener.name);
      QVERIFY2(s.shell->game().pacer().running(), opener.name);
      QCOMPARE(recorded.size(), std::size_t{1});
      QVERIFY(recorded[0].kind == InputKind::Menu && recorded[0].menu == MenuId::mnuStart);
    }
  }

  // Catches Escape that leaves the menu bar holding the keys, where Up would open the menu
  // again instead of launching the ball.
  void escapeHandsTheKeysBackToTheGame() {
    for (const Opener& opener : kOpeners) {
      Shell s;
      QWindow* window = shownMainWindow(s);
      QVERIFY(window);
      opener.press(window);
      QVERIFY2(openMenu(), opener.name);
      QTest::keyClick(openMenu()->windowHandle(), Qt::Key_Escape);
      QVERIFY2(!openMenu(), opener.name);
      s.shell->game().state.BallHeld = true;
      QTest::keyClick(window, Qt::Key_Up);
      QVERIFY2(!openMenu(), opener.name);
      QVERIFY2(!s.shell->game().state.BallHeld, opener.name);
    }
  }

  // Catches Alt that opens the menu when it was part of something else: a combination, a
  // click, a modifier held with it. A lone Alt afterwards still opens it.
  void altWithAnythingElseLeavesTheMenuClosed() {
    Shell s;
    QWindow* window = shownMainWindow(s);
    QVERIFY(window);
    QWidget& canvas = s.shell->mainWindow().canvas();
    const Opener combinations[] = {
        {"Alt+F4", [](QWindow* w) { QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier); }},
        {"Alt+X, Alt let go first",
         [](QWindow* w) {
           QTest::keyPress(w, Qt::Key_Alt);
           QTest::keyPress(w, Qt::Key_X, Qt::AltModifier);
           QTest::keyRelease(w, Qt::Key_Alt, Qt::AltModifier);
           QTest::keyRelease(w, Qt::Key_X);
         }},
        {"Ctrl+Alt", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Alt, Qt::ControlModifier); }},
        {"Alt, Shift",
         [](QWindow* w) {
           QTest::keyPress(w, Qt::Key_Alt);
           QTest::keyClick(w, Qt::Key_Shift, Qt::AltModifier);
           QTest::keyRelease(w, Qt::Key_Alt);
         }},
        {"Alt with a click",
         [&](QWindow* w) {
           QTest::keyPress(w, Qt::Key_Alt);
           QTest::mouseClick(&canvas, Qt::LeftButton, Qt::AltModifier, canvas.rect().center());
           QTest::keyRelease(w, Qt::Key_Alt);
         }},
    };
    for (const Opener& combination : combinations) {
      combination.press(window);
      QVERIFY2(!openMenu(), combination.name);
    }
    altAlone(window);
    QVERIFY(openMenu());
  }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
