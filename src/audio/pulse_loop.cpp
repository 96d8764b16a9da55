// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/pulse_loop.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <system_error>

namespace korvelin {

std::unique_ptr<PulseLoop> PulseLoop::start(const AudioLibraries& libraries, std::string& problem) {
  errno = 0;
  pa_mainloop* loop = libraries.pa_mainloop_new();
  if (loop == nullptr) {
    // It fails for want of a descriptor for its wake-up pipe, or of memory.
    problem = "the sound's event loop could not be made: " +
              std::generic_category().message(errno != 0 ? errno : ENOMEM);
    return nullptr;
  }
  std::unique_ptr<PulseLoop> self(new PulseLoop(libraries, loop));
  libraries.pa_mainloop_set_poll_func(loop, poll, self.get());
  // Signals are the game's thread's to take: the new thread starts with them all blocked.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  try {
    self->thread_ = std::thread([loop = self.get()] { loop->run(); });
  } catch (const std::system_error& error) {
    problem = "the sound's thread could not be started: " + error.code().message();
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (!self->thread_.joinable())
    return nullptr;
  return self;
}

PulseLoop::~PulseLoop() {
  if (thread_.joinable()) {
    {
      const std::lock_guard locked(mutex_);
      libraries_.pa_mainloop_quit(loop_, 0);
    }
    thread_.join();
  }
  libraries_.pa_mainloop_free(loop_);
}

pa_mainloop_api* PulseLoop::api() const {
  return libraries_.pa_mainloop_get_api(loop_);
}

void PulseLoop::run() {
  // Named for whoever measures the game's threads.
  pthread_setname_np(pthread_self(), "korvelin-sound");
  const std::lock_guard locked(mutex_);
  int status = 0;
  libraries_.pa_mainloop_run(loop_, &status);
}

int PulseLoop::poll(pollfd* descriptors, unsigned long count, int timeout, void* loop) {
  std::mutex& mutex = static_cast<PulseLoop*>(loop)->mutex_;
  mutex.unlock();
  const int ready = ::poll(descriptors, count, timeout);
  // The loop reads errno after a failed poll (EINTR); taking the lock must not change it.
  const int error = errno;
  mutex.lock();
  errno = error;
  return ready;
}

}  // namespace korvelin
