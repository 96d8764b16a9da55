// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "shell/key_relay.h"
#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

namespace {

// A key event as X11 delivers it: auto-repeat is not always flagged.
void sendKey(QWidget& window, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(&window, &event);
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a key that reaches the game with the wrong code, or not at all.
  void sixKeysReachTheGame() {
    Shell s;
    MainWindow& window = s.shell->mainWindow();
    frmMorvane& game = s.shell->game();
    QTest::keyPress(&window, Qt::Key_Left);
    QCOMPARE(game.state.PaddleDir, std::string("left"));
    QTest::keyPress(&window, Qt::Key_Right);
    QCOMPARE(game.state.PaddleDir, std::string("right"));
    QTest::keyPress(&window, Qt::Key_Space);
    QCOMPARE(game.state.FastMove, 1);
    game.state.BallHeld = true;
    QTest::keyPress(&window, Qt::Key_Up);
    QVERIFY(!game.state.BallHeld);
    QTest::keyPress(&window, Qt::Key_P);
    QVERIFY(game.state.Pauzeren);
    QCOMPARE(s.dialog.asked.size(), std::size_t{1});
    QTest::keyPress(&window, Qt::Key_V);
    QVERIFY(!game.state.Pauzeren);
    // No game runs, so a release is handed on at once.
    QTest::keyRelease(&window, Qt::Key_Space);
    QCOMPARE(game.state.FastMove, 0);
  }

  // Catches X11 auto-repeat stopping a held arrow: a release followed by a press of the same
  // key before the next pass is no release, even when the pass falls due between the two.
  void autoRepeatPairKeepsThePaddleMoving() {
    Shell s;
    MainWindow& window = s.shell->mainWindow();
    frmMorvane& game = s.shell->game();
    PassScheduler& scheduler = s.shell->scheduler();
    game.menu(MenuId::mnuStart);
    scheduler.sync();
    sendKey(window, QEvent::KeyPress, Qt::Key_Left);
    s.runPasses(1);
    const float afterFirst = game.window.imgPaletje.Left;
    for (int i = 0; i < 5; ++i) {
      sendKey(window, QEvent::KeyRelease, Qt::Key_Left);
      s.clock.now += scheduler.passIntervalNs();
      scheduler.wake();
      sendKey(window, QEvent::KeyPress, Qt::Key_Left);
      scheduler.wake();
    }
    QCOMPARE(game.passesRun(), std::uint64_t{6});
    QCOMPARE(game.window.imgPaletje.Left, afterFirst - 5 * 200);
    // Flagged repeats are ignored too.
    sendKey(window, QEvent::KeyRelease, Qt::Key_Left, true);
    sendKey(window, QEvent::KeyPress, Qt::Key_Left, true);
    s.runPasses(1);
    QCOMPARE(game.window.imgPaletje.Left, afterFirst - 6 * 200);

    // A release that no press follows stops the paddle from the next pass on.
    sendKey(window, QEvent::KeyRelease, Qt::Key_Left);
    s.runPasses(1);
    QCOMPARE(game.state.PaddleDir, std::string());
    const float stopped = game.window.imgPaletje.Left;
    s.runPasses(2);
    QCOMPARE(game.window.imgPaletje.Left, stopped);
  }

  // Catches events that overtake a waiting release: order decides the paddle's direction.
  void eventsKeepTheirOrder() {
    std::vector<std::pair<bool, std::int16_t>> seen;
    KeyRelay relay([&](bool down, std::int16_t code) { seen.emplace_back(down, code); });
    relay.press(kKeyLeft);
    relay.release(kKeyLeft, true);
    relay.press(kKeyRight);  // waits behind the release
    QCOMPARE(seen.size(), std::size_t{1});
    relay.flush();
    const std::vector<std::pair<bool, std::int16_t>> expected{
        {true, kKeyLeft}, {false, kKeyLeft}, {true, kKeyRight}};
    QCOMPARE(seen, expected);
  }

  // Switching to another application during a game pauses it as P would.
  void leavingTheApplicationPauses() {
    Shell s;
    frmMorvane& game = s.shell->game();
    QTimer& check = s.shell->leavingCheck();
    const auto leaveFor = [&](bool comingBack) {
      emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
      if (comingBack)
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
      if (check.isActive())
        QMetaObject::invokeMethod(&check, "timeout");
    };
    leaveFor(false);
    QVERIFY2(s.dialog.asked.empty(), "no game runs yet");

    game.menu(MenuId::mnuStart);
    s.shell->scheduler().sync();
    // Focus passing between the game's own windows goes inactive and back within a moment.
    leaveFor(true);
    QVERIFY(!game.state.Pauzeren);

    leaveFor(false);
    QVERIFY(game.state.Pauzeren);
    QCOMPARE(s.dialog.asked.size(), std::size_t{1});
    QCOMPARE(s.dialog.asked[0].text, std::string("Klik op de letter V om verder te spelen"));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
