// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace korvelin {

namespace {

// Every signal whose default is to end the program and that someone may send it: Ctrl+C and
// Ctrl+\, a hang-up, a polite kill, the user signals, a timer, a CPU time limit, a power
// failure. SIGPIPE is not among them: it stands for a write that failed, not a wish to end.
constexpr int kSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGUSR1,
                            SIGUSR2, SIGALRM, SIGXCPU, SIGPWR};

// A signal handler may do next to nothing: it writes the signal's number into a socket that
// the event loop watches.
int signalSockets[2] = {-1, -1};

void onSignal(int number) {
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
    return;
  notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1)
      emit received(byte);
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
