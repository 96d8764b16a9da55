// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/termination_signals.h"

#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace korvelin {

namespace {

// Every signal whose default is to end the program and that someone may send it. SIGPIPE is
// not among them: it stands for a write that failed, not a wish to end.
constexpr int kSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,  SIGPWR,
                            SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM};

// A signal handler may do next to nothing: it writes the signal's number into a socket that
// the event loop watches, and notes when the oldest signal the loop has not taken came.
int signalSockets[2] = {-1, -1};
std::atomic<long long> waitingSince{-1};  // in CLOCK_MONOTONIC nanoseconds; -1: none waits
long long patienceNs = 0;
static_assert(std::atomic<long long>::is_always_lock_free, "used in a signal handler");

long long now() {
  timespec time = {};
  ::clock_gettime(CLOCK_MONOTONIC, &time);
  return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

void onSignal(int number) {
  const int saved = errno;
  long long expected = -1;
  const long long at = now();
  if (!waitingSince.compare_exchange_strong(expected, at) && at - expected > patienceNs) {
    // The loop has not taken the last one in all this time: it is not coming.
    std::signal(number, SIG_DFL);
    ::raise(number);
  }
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::chrono::milliseconds patience) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
    return;
  patienceNs = std::chrono::nanoseconds(patience).count();
  waitingSince = -1;
  notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1) {
      waitingSince = -1;
      emit received(byte);
    }
  });
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  for (int number : kSignals) std::signal(number, SIG_DFL);
  notifier_.reset();
  for (int& socket : signalSockets) {
    if (socket >= 0)
      ::close(socket);
    socket = -1;
  }
}

}  // namespace korvelin
