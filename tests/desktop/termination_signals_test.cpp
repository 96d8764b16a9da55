// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/termination_signals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

using namespace korvelin;

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a way of ending that skipped the program's own end: a logout, a power failure, a CPU
  // time limit and the unused user signals all reach the event loop with their number.
  void everyPoliteEndReachesTheLoop() {
    TerminationSignals relay;
    QSignalSpy received(&relay, &TerminationSignals::received);
    const int numbers[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,  SIGPWR,
                           SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM};
    for (int number : numbers) {
      ::raise(number);
      QTRY_COMPARE(received.size(), 1);
      QCOMPARE(received.takeFirst().first().toInt(), number);
    }
  }

  // A logout sends SIGTERM and SIGHUP at once: neither ends the program before it has kept its
  // work.
  void signalsTogetherAreAllTaken() {
    TerminationSignals relay;
    QSignalSpy received(&relay, &TerminationSignals::received);
    ::raise(SIGTERM);
    ::raise(SIGHUP);
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received[0].first().toInt(), SIGTERM);
    QCOMPARE(received[1].first().toInt(), SIGHUP);
  }

  // Catches a hung program deaf to every polite signal: once the loop has let one wait for its
  // patience, the next ends the program as the system would. The child never runs its loop.
  void aLoopThatNeverTakesTheSignalIsEndedByTheNext() {
    const pid_t child = fork();
    if (child == 0) {
      TerminationSignals relay(std::chrono::milliseconds(0));
      ::raise(SIGTERM);
      ::raise(SIGTERM);
      _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
  }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "termination_signals_test.moc"
