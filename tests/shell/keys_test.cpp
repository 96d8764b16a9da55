// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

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

  // Catches a pause on leaving that opens its box where the player went (taking the focus from
  // the program they went to, or showing it on another workspace), that lets the game run on
  // until the pause, or that the recording does not hold where it happened.
  void leavingPausesAndTheBoxWaitsForTheReturn() {
    Shell s;
    frmMorvane& game = s.shell->game();
    std::vector<InputEvent> recorded;
    s.shell->recordTo([&](const InputEvent& event) { recorded.push_back(event); });
    s.shell->mainWindow().gameMenu().action(MenuId::mnuStart)->trigger();
    s.runPasses(5);
    const std::uint64_t left = game.passesRun();

    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    s.runPasses(3);
    QCOMPARE(game.passesRun(), left);
    QMetaObject::invokeMethod(&s.shell->leavingCheck(), "timeout");
    QVERIFY(game.state.Pauzeren);
    QVERIFY(s.dialog.asked.empty());
    QVERIFY(
        (recorded.back() == InputEvent{.pass = left, .kind = InputKind::KeyDown, .code = kKeyP}));
    s.runPasses(3);
    QCOMPARE(game.passesRun(), left);

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCoreApplication::processEvents();
    QCOMPARE(s.dialog.asked.size(), std::size_t{1});
    QCOMPARE(s.dialog.asked[0].text, std::string("Klik op de letter V om verder te spelen"));
    // Closed, it leaves the game paused as P's box does, until V.
    s.runPasses(2);
    QCOMPARE(game.passesRun(), left + 2);
    QVERIFY(game.state.Pauzeren);
    QTest::keyPress(&s.shell->mainWindow(), Qt::Key_V);
    s.runPasses(1);
    QVERIFY(!game.state.Pauzeren);
    QCOMPARE(s.dialog.asked.size(), std::size_t{1});
  }

  // Catches a pause for what is not leaving: the focus passing between the game's own windows,
  // the keyboard going away, the player's own pause box, no game running.
  void whatIsNotLeaving() {
    enum class Case { FocusComesBack, KeyboardGoes, OwnBoxOpen, NoGame };
    for (const Case which :
         {Case::FocusComesBack, Case::KeyboardGoes, Case::OwnBoxOpen, Case::NoGame}) {
      Shell s;
      frmMorvane& game = s.shell->game();
      s.shell->mainWindow();
      if (which != Case::NoGame) {
        game.menu(MenuId::mnuStart);
        s.shell->scheduler().sync();
      }
      if (which == Case::OwnBoxOpen) {
        s.dialog.whileOpen = [&] {
          emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
          QMetaObject::invokeMethod(&s.shell->leavingCheck(), "timeout");
        };
        QTest::keyPress(&s.shell->mainWindow(), Qt::Key_P);
        QTest::keyPress(&s.shell->mainWindow(), Qt::Key_V);
      } else {
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        if (which == Case::FocusComesBack)
          emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        if (which == Case::KeyboardGoes)
          s.shell->keyboardsChanged(false);
        if (s.shell->leavingCheck().isActive())
          QMetaObject::invokeMethod(&s.shell->leavingCheck(), "timeout");
      }
      const std::uint64_t before = game.passesRun();
      s.runPasses(2);
      QVERIFY2(!game.state.Pauzeren, std::to_string(int(which)).c_str());
      QCOMPARE(s.dialog.asked.size(), std::size_t{which == Case::OwnBoxOpen ? 1u : 0u});
      if (which != Case::NoGame)
        QCOMPARE(game.passesRun(), before + 2);
    }
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
