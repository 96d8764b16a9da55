// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "ui/motion_smoother.h"
#include "ui/playfield_view.h"
#include "ui_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

class PacingTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a pace that drifts from the counts per second, or runs two passes in one wake-up.
  void passesFollowTheClock() {
    Shell s;
    frmMorvane& game = s.shell->game();
    PassScheduler& scheduler = s.shell->scheduler();
    game.menu(MenuId::mnuStart);
    scheduler.sync();
    QVERIFY(scheduler.timer().isActive());
    QCOMPARE(scheduler.timer().timerType(), Qt::PreciseTimer);
    QCOMPARE(scheduler.timer().interval(), 10);  // 100 passes a second after Start

    // Woken a little late each time: the lateness is made up, not lost.
    for (int i = 0; i < 1000; ++i) {
      s.clock.advanceMs(scheduler.timer().interval() + 0.4);
      scheduler.wake();
    }
    const double seconds = (s.clock.now - 1'000'000'000) / 1e9;
    QVERIFY2(std::abs(double(game.passesRun()) - 100 * seconds) <= 1,
             qPrintable(QString::number(game.passesRun())));

    // Restart counts ten times as long between passes.
    game.menu(MenuId::mnuOpnieuw);
    scheduler.sync();
    QCOMPARE(scheduler.timer().interval(), 100);
  }

  // Catches a stall that turns into a burst of passes, or passes run while no game runs.
  void stallCatchesUpOnlyAFewPasses() {
    Shell s;
    frmMorvane& game = s.shell->game();
    PassScheduler& scheduler = s.shell->scheduler();
    scheduler.wake();
    QVERIFY(!scheduler.timer().isActive());
    game.menu(MenuId::mnuStart);
    scheduler.sync();
    s.clock.advanceMs(10'000);
    std::uint64_t passes = 0;
    for (int i = 0; i < 50; ++i) {
      scheduler.wake();
      if (game.passesRun() > passes + 1)
        QFAIL("two passes in one wake-up");
      passes = game.passesRun();
    }
    QCOMPARE(passes, PassScheduler::kCatchUpPasses);
  }

  // Catches frames drawn once per pass instead of once per refresh of the screen, frames
  // drawn while nothing moves, and a frame clock that keeps running at rest.
  void framesFollowTheScreenAndRestWhenNothingMoves() {
    Shell s;
    frmMorvane& game = s.shell->game();
    PassScheduler& scheduler = s.shell->scheduler();
    game.menu(MenuId::mnuStart);
    scheduler.sync();
    PlayfieldView view(game, s.clock);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy frames(&view, &PlayfieldView::frameDrawn);
    const std::int64_t period = view.framePeriodNs();
    const std::int64_t passInterval = scheduler.passIntervalNs();

    // The event loop as time goes by in steps of a millisecond: passes and frames when due.
    std::int64_t nextPass = s.clock.now + passInterval;
    std::int64_t frameDue = -1;
    const auto run = [&](int ms, bool passes) {
      for (int i = 0; i < ms; ++i) {
        s.clock.advanceMs(1);
        if (passes && s.clock.now >= nextPass) {
          scheduler.wake();
          view.passed(passInterval);
          nextPass += passInterval;
        }
        if (frameDue >= 0 && s.clock.now >= frameDue) {
          frameDue = -1;
          view.frame();
        }
        if (view.frameTimer().isActive() && frameDue < 0)
          frameDue = s.clock.now + view.frameTimer().interval() * 1'000'000;
        QCoreApplication::processEvents();
      }
    };

    run(100, true);  // the first pass puts the ball on the paddle
    frames.clear();
    run(300, true);  // the ball held on the paddle at rest
    QCOMPARE(frames.count(), 0);
    QVERIFY(!view.frameTimer().isActive());

    game.keyDown(kKeyUp);
    run(1000, true);
    QVERIFY(game.passesRun() > 120);
    QVERIFY2(frames.count() >= 55 && frames.count() <= 61,
             qPrintable(QString::number(frames.count())));
    for (const QList<QVariant>& frame : frames) {
      QVERIFY2(frame.at(0).toLongLong() <= period * 3 / 2,
               qPrintable(QString::number(frame.at(0).toLongLong())));
    }

    frames.clear();
    run(50, false);  // no more passes: the last motion is drawn, then nothing
    QVERIFY(!view.frameTimer().isActive());
    frames.clear();
    run(100, false);
    QCOMPARE(frames.count(), 0);
  }

  // Catches drawing that lags or jumps: a slide between passes, but a jump drawn at once.
  void smootherSlidesButNeverAcrossAJump() {
    MainWindowDesign window;
    MotionSmoother smoother;
    constexpr std::int64_t kInterval = 100'000'000;
    smoother.placed(window, false);
    const float left = window.imgBalletje.Left;
    window.imgBalletje.Left += 100;
    smoother.passed(window, false, 0, kInterval);
    QCOMPARE(smoother.ball(kInterval / 2).Left, left + 50);
    QVERIFY(smoother.sliding(kInterval / 2));
    QCOMPARE(smoother.ball(kInterval * 2).Left, left + 100);
    QVERIFY(!smoother.sliding(kInterval * 2));

    window.imgBalletje.Top -= 600;  // longer than a move
    smoother.passed(window, false, kInterval, kInterval);
    QCOMPARE(smoother.ball(kInterval + kInterval / 2).Top, window.imgBalletje.Top);

    window.imgBalletje.Left += 100;
    smoother.passed(window, true, 2 * kInterval, kInterval);  // put back on the paddle
    QCOMPARE(smoother.ball(2 * kInterval).Left, window.imgBalletje.Left);

    window.imgBalletje.Left += 100;
    window.imgBalletje.Visible = false;
    smoother.passed(window, true, 3 * kInterval, kInterval);
    QCOMPARE(smoother.ball(3 * kInterval).Left, window.imgBalletje.Left);

    // Passes faster than frames: the model as it is.
    window.imgPaletje.Left -= 200;
    smoother.passed(window, true, 4 * kInterval, 0);
    QCOMPARE(smoother.paddle(4 * kInterval).Left, window.imgPaletje.Left);
  }
};

QTEST_MAIN(PacingTest)
#include "pacing_test.moc"
