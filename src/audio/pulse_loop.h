// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "audio/audio_libraries.h"

namespace korvelin {

// libpulse's main loop on a thread of the game's own, run under a lock that is let go only
// while the loop waits: whoever holds the lock may use the connection, and callbacks run with
// it held. libpulse's threaded main loop is the same, but takes a thread it failed to start
// (out of memory, a process limit) for a running one, and the game would then wait in silence
// for a server that nothing listens to.
class PulseLoop {
 public:
  // The running loop, or nullptr with the reason in `problem`.
  static std::unique_ptr<PulseLoop> start(const AudioLibraries& libraries, std::string& problem);
  // Ends the thread; called without the lock.
  ~PulseLoop();
  PulseLoop(const PulseLoop&) = delete;
  PulseLoop& operator=(const PulseLoop&) = delete;

  pa_mainloop_api* api() const;
  std::mutex& mutex() { return mutex_; }

 private:
  PulseLoop(const AudioLibraries& libraries, pa_mainloop* loop)
      : libraries_(libraries), loop_(loop) {}
  void run();
  static int poll(pollfd* descriptors, unsigned long count, int timeout, void* loop);

  const AudioLibraries& libraries_;
  pa_mainloop* loop_;
  std::mutex mutex_;
  std::thread thread_;
};

}  // namespace korvelin
