// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "shell/intro_window.h"
#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::openWindow;
using korvelin::testing::Shell;

namespace {

bool mainWindowBuilt() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<MainWindow*>(widget))
      return true;
  }
  return false;
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches start-up work that holds back the first window: the main window, the icon every
  // window carries and the audio layer wait until the intro is on screen, and are ready well
  // before it hands over.
  void firstWindowComesBeforeTheRest() {
    Shell s;
    s.shell->start();
    auto* intro = openWindow<IntroWindow>();
    QVERIFY(intro);
    QVERIFY(!mainWindowBuilt());
    QCOMPARE(s.sounds.prepared, 0);
    QVERIFY(intro->windowIcon().isNull());

    QVERIFY(QTest::qWaitForWindowExposed(intro));
    QTRY_VERIFY_WITH_TIMEOUT(mainWindowBuilt(), 1000);
    QCOMPARE(s.sounds.prepared, 1);
    QVERIFY(intro->isVisible());
    QVERIFY(!s.shell->mainWindow().isVisible());
    QCOMPARE(s.shell->mainWindow().windowIcon().availableSizes().size(), 6);
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
