// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "shell/frame_with_passes.h"
#include "shell/motion_smoother.h"
#include "shell/playfield_view.h"
#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::Shell;

namespace {

constexpr std::int64_t kPassNs = 10'000'000;     // 100 passes a second
constexpr std::int64_t kRefreshNs = 16'666'667;  // a 60 Hz screen

}  // namespace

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

    // A frame in the same turn as a pass brings no second pass, whatever lead it offers.
    const std::uint64_t before = game.passesRun();
    s.clock.advanceMs(scheduler.timer().interval());
    scheduler.wake();
    scheduler.wake(1'000'000'000);
    QCOMPARE(game.passesRun(), before + 1);

    // Restart counts ten times as long between passes.
    game.menu(MenuId::mnuOpnieuw);
    scheduler.sync();
    QCOMPARE(scheduler.timer().interval(), 100);
  }

  // Catches a key that puts the next pass off: the time since the last pass still counts, so
  // a key acts at the pass that was due anyway.
  void anInputBetweenPassesKeepsTheNextPassDue() {
    Shell s;
    frmMorvane& game = s.shell->game();
    PassScheduler& scheduler = s.shell->scheduler();
    game.menu(MenuId::mnuStart);
    scheduler.sync();
    s.clock.advanceMs(10);
    scheduler.wake();
    const std::uint64_t passes = game.passesRun();
    s.clock.advanceMs(6.5);
    game.keyDown(kKeyLeft);
    scheduler.sync();
    QCOMPARE(scheduler.timer().interval(), 4);
    s.clock.advanceMs(4);
    scheduler.wake();
    QCOMPARE(game.passesRun(), passes + 1);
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
  // drawn while nothing moves, a frame clock that keeps running at rest, and passes and frames
  // that wake the process apart when they could share a wake-up.
  void framesFollowTheScreenAndShareWakeUpsWithPasses() {
    Shell s;
    frmMorvane& game = s.shell->game();
    PassScheduler& scheduler = s.shell->scheduler();
    game.menu(MenuId::mnuStart);
    scheduler.sync();
    PlayfieldView view(game, s.clock);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QObject::connect(&scheduler, &PassScheduler::passed, &view,
                     [&](std::int64_t dueNs) { view.passed(dueNs, scheduler.passIntervalNs()); });
    QSignalSpy frames(&view, &PlayfieldView::frameDrawn);
    const std::int64_t period = view.framePeriodNs();

    // The event loop as time goes by in steps of 0.1 ms, firing the timers that are due
    // together, as one wake-up.
    const auto dueAt = [&](const QTimer& timer) {
      return timer.isActive() ? s.clock.now + std::int64_t{timer.interval()} * 1'000'000 : -1;
    };
    std::int64_t passDue = dueAt(scheduler.timer());
    std::int64_t frameDue = -1;
    int wakeUps = 0;
    int twoPassWakeUps = 0;
    const auto run = [&](int ms) {
      for (int i = 0; i < ms * 10; ++i) {
        s.clock.now += 100'000;
        const bool pass = passDue >= 0 && s.clock.now >= passDue;
        const bool frame = frameDue >= 0 && s.clock.now >= frameDue;
        if (!pass && !frame)
          continue;
        ++wakeUps;
        const std::uint64_t before = game.passesRun();
        if (pass)
          scheduler.wake();
        if (frame)
          frameWithPasses(view, scheduler);
        if (game.passesRun() > before + 1)
          ++twoPassWakeUps;
        QCoreApplication::processEvents();
        // A timer is set again by the wake-up it fired in, and the pass timer after any pass.
        if (pass || game.passesRun() != before)
          passDue = dueAt(scheduler.timer());
        if (frame || frameDue < 0)
          frameDue = dueAt(view.frameTimer());
      }
    };

    run(100);  // the first pass puts the ball on the paddle
    frames.clear();
    run(300);  // the ball held on the paddle at rest
    QCOMPARE(frames.count(), 0);
    QVERIFY(!view.frameTimer().isActive());

    game.keyDown(kKeyUp);
    const std::uint64_t passesBefore = game.passesRun();
    wakeUps = 0;
    run(1000);
    QVERIFY2(std::abs(double(game.passesRun() - passesBefore) - 100) <= 1,
             qPrintable(QString::number(game.passesRun() - passesBefore)));
    QVERIFY2(frames.count() >= 55 && frames.count() <= 61,
             qPrintable(QString::number(frames.count())));
    for (const QList<QVariant>& frame : frames) {
      QVERIFY2(frame.at(0).toLongLong() <= period * 3 / 2,
               qPrintable(QString::number(frame.at(0).toLongLong())));
    }
    // One wake-up a pass, the frames riding along: not one for each as well.
    QVERIFY2(wakeUps <= 102, qPrintable(QString::number(wakeUps)));
    QCOMPARE(twoPassWakeUps, 0);

    // The game stops: the last motion is drawn, then nothing.
    game.menu(MenuId::mnuStoppen);
    scheduler.sync();
    passDue = dueAt(scheduler.timer());
    run(50);
    QVERIFY(!view.frameTimer().isActive());
    frames.clear();
    run(100);
    QCOMPARE(frames.count(), 0);
  }

  // Catches a key's pass shown at the next refresh tick rather than at once, or frames sent
  // faster than the screen's refresh while the paddle moves.
  void aKeysPassGoesOutAtOnce() {
    Shell s;
    frmMorvane& game = s.shell->game();
    game.menu(MenuId::mnuStart);
    PlayfieldView view(game, s.clock);
    view.resize(800, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const std::int64_t interval = s.shell->scheduler().passIntervalNs();
    s.runPasses(1);  // the ball on the paddle
    view.passed(s.clock.now, interval);
    for (; view.frameTimer().isActive(); s.clock.advanceMs(10)) view.frame();
    s.clock.advanceMs(100);
    QSignalSpy frames(&view, &PlayfieldView::frameDrawn);

    game.keyDown(kKeyRight);
    s.runPasses(1);
    view.passed(s.clock.now, interval);
    QCOMPARE(frames.count(), 1);
    // The next pass comes within a refresh of that frame: the frame clock shows it.
    s.runPasses(1);
    view.passed(s.clock.now, interval);
    QCOMPARE(frames.count(), 1);
    QVERIFY(view.frameTimer().isActive());
  }

  // Catches a ball that stutters when passes run early to share a frame's wake-up: each frame
  // still shows the ball where it was one pass interval before, on a straight even path.
  void earlyPassesStillDrawAnEvenPath() {
    MainWindowDesign window;
    MotionSmoother smoother;
    constexpr float kStep = 40;  // twips a pass
    smoother.placed(window, false);
    const float start = window.imgBalletje.Left;
    std::int64_t nextDue = kPassNs;
    for (std::int64_t frame = kRefreshNs; frame < 60 * kRefreshNs; frame += kRefreshNs) {
      // Passes fall due on their own before the frame, or ride along with it when due within
      // half a frame, one at most.
      for (bool early = false; !early && nextDue <= frame + kRefreshNs / 2; nextDue += kPassNs) {
        early = nextDue > frame;
        window.imgBalletje.Left += kStep;
        smoother.passed(window, false, nextDue, kPassNs);
      }
      const double expected = start + kStep * double(frame - kPassNs) / kPassNs;
      QVERIFY2(std::abs(smoother.ball(frame).Left - expected) < 0.01,
               qPrintable(QString("%1 at %2").arg(smoother.ball(frame).Left).arg(expected)));
      QVERIFY(smoother.sliding(frame));
    }
  }

  // Catches a key shown late, or what it moves drawn unevenly while it is held: the paddle and
  // the ball held on it are drawn from their newest pass on, along an even path; once passes
  // stop coming (a box, Stop) they are drawn where the game has them.
  void whatKeysMoveIsNeverDrawnBehindTheNewestPass() {
    MainWindowDesign window;
    MotionSmoother smoother;
    constexpr float kStep = 200;  // twips a pass
    smoother.placed(window, true);
    const float paddleStart = window.imgPaletje.Left;
    const float ballStart = window.imgBalletje.Left;
    std::int64_t nextDue = kPassNs;
    for (std::int64_t frame = kPassNs + kRefreshNs / 5; frame < 40 * kRefreshNs;
         frame += kRefreshNs) {
      for (; nextDue <= frame; nextDue += kPassNs) {
        window.imgPaletje.Left += kStep;
        window.imgBalletje.Left += kStep;
        smoother.passed(window, true, nextDue, kPassNs);
      }
      const double along = kStep * double(frame) / kPassNs;
      QVERIFY(smoother.paddle(frame).Left >= window.imgPaletje.Left);
      QVERIFY2(std::abs(smoother.paddle(frame).Left - (paddleStart + along)) < 0.01,
               qPrintable(QString::number(smoother.paddle(frame).Left)));
      QVERIFY(std::abs(smoother.ball(frame).Left - (ballStart + along)) < 0.01);
      QVERIFY(smoother.keysMoved());
      QVERIFY(smoother.sliding(frame));
    }
    const std::int64_t lastPass = nextDue - kPassNs;
    QCOMPARE(smoother.paddle(lastPass + 2 * kPassNs).Left, window.imgPaletje.Left);
    QVERIFY(!smoother.sliding(lastPass + 2 * kPassNs));

    // The key let go: the pass that stops the paddle shows it where it stopped.
    smoother.passed(window, true, nextDue, kPassNs);
    QVERIFY(!smoother.keysMoved());
    QCOMPARE(smoother.paddle(nextDue).Left, window.imgPaletje.Left);
    QVERIFY(!smoother.sliding(nextDue));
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
