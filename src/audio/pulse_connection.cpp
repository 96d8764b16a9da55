// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/pulse_connection.h"

#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "text/error_line.h"

namespace korvelin {

// Keeps a client context to the sound server and replaces it after a failure. attempt() makes the
// context, libpulse reports its state to changed(), and failed() sets a timer whose retry() drops
// the old context and tries again. Destruction frees the timer and then drops the context, so
// neither can call back into a dead object.
PulseConnection::~PulseConnection() {
  if (retry_ != nullptr)
    loop_.api()->time_free(retry_);
  drop();
}

void PulseConnection::attempt() {
  // Cleared so that an older error is not reported as the cause; if it is still 0 after a failure,
  // ENOMEM is reported.
  errno = 0;
  context_ = libraries_.pa_context_new(loop_.api(), "Korvelin");
  if (context_ == nullptr) {
    // Its memory pool is the one large thing it asks for (64 MiB of address space).
    stage_ = Stage::Unusable;
    printErrorLine("no connection to the sound server can be made: " +
                   std::generic_category().message(errno != 0 ? errno : ENOMEM) +
                   "; the game plays without sound");
    listener_.unusable();
    return;
  }
  // Set before connecting, since failed() ignores a failure in any stage but Trying and Ready.
  stage_ = Stage::Trying;
  libraries_.pa_context_set_state_callback(context_, changed, this);
  // No server is started for the game: a desktop without one plays in silence.
  if (libraries_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    failed();
}

void PulseConnection::failed() {
  // One failure can arrive through both the callback and the connect call's result; the second
  // finds Waiting and neither doubles the wait nor sets the timer again.
  if (stage_ != Stage::Trying && stage_ != Stage::Ready)
    return;
  const bool wasReady = stage_ == Stage::Ready;
  stage_ = Stage::Waiting;
  if (!told_) {
    told_ = true;
    printErrorLine(
        wasReady ? std::string("the sound server went away; the game plays on in "
                               "silence until it is back")
                 : "no sound output found (" +
                       std::string(libraries_.pa_strerror(libraries_.pa_context_errno(context_))) +
                       "); the game plays without sound until one starts");
  }
  listener_.lost();
  // The failed connection is let go at the next try, outside its own callback.
  timeval next{};
  ::gettimeofday(&next, nullptr);
  next.tv_sec += wait_;
  constexpr int kLongestWait = 8;
  // Successive failures wait 1, 2, 4, 8 and then 8 seconds.
  wait_ = std::min(2 * wait_, kLongestWait);
  if (retry_ == nullptr)
    retry_ = loop_.api()->time_new(loop_.api(), &next, retry, this);
  else
    loop_.api()->time_restart(retry_, &next);
}

void PulseConnection::drop() {
  if (context_ == nullptr)
    return;
  // Disconnecting ends in the TERMINATED state, which would otherwise reach failed() and set a new
  // try.
  libraries_.pa_context_set_state_callback(context_, nullptr, nullptr);
  libraries_.pa_context_disconnect(context_);
  libraries_.pa_context_unref(context_);
  context_ = nullptr;
}

void PulseConnection::changed(pa_context* context, void* connection) {
  auto& self = *static_cast<PulseConnection*>(connection);
  switch (self.libraries_.pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      self.stage_ = Stage::Ready;
      // A later loss is reported afresh and retried after one second.
      self.told_ = false;
      self.wait_ = 1;
      self.listener_.connected(context);
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      self.failed();
      break;
    default:
      break;
  }
}

void PulseConnection::retry(pa_mainloop_api* /*api*/, pa_time_event* /*event*/,
                            const timeval* /*time*/, void* connection) {
  auto& self = *static_cast<PulseConnection*>(connection);
  self.drop();
  self.attempt();
}

}  // namespace korvelin
