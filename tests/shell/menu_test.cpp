// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QtTest>

#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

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
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
