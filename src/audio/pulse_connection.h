// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/audio_libraries.h"
#include "audio/pulse_loop.h"

namespace korvelin {

// The game's connection to the sound server. Without a server, or once it has gone away, it
// tries again on the sound's own loop, so that a server started or restarted while the game runs
// (a player restarting PulseAudio or PipeWire) is found: a second after the loss, then at twice
// the last wait up to 8 s. A try costs about a millisecond of a core (libpulse reads its
// configuration and makes its memory pool each time), which a machine without sound would
// otherwise pay every second for as long as the game runs. Standard error is told once when the
// sound stops, not at every try. Everything here runs with the loop's lock held.
class PulseConnection {
 public:
  // Hears of the connection's changes.
  class Listener {
   public:
    virtual void connected(pa_context* context) = 0;
    // The server went away or could not be reached: whatever it had of the game is gone.
    virtual void lost() = 0;
    // No connection can be made at all (the client has no memory for one): silent for good.
    virtual void unusable() = 0;

   protected:
    ~Listener() = default;
  };

  PulseConnection(const AudioLibraries& libraries, PulseLoop& loop, Listener& listener)
      : libraries_(libraries), loop_(loop), listener_(listener) {}
  ~PulseConnection();
  PulseConnection(const PulseConnection&) = delete;
  PulseConnection& operator=(const PulseConnection&) = delete;

  // Makes the first try.
  void open() { attempt(); }
  // The connection, once the server has accepted it; nullptr until then.
  pa_context* ready() const { return stage_ == Stage::Ready ? context_ : nullptr; }
  // A try is under way or the server is there: a sound asked for now may still be heard.
  bool hopeful() const { return stage_ == Stage::Trying || stage_ == Stage::Ready; }

 private:
  enum class Stage { Trying, Ready, Waiting, Unusable };

  void attempt();
  void failed();
  void drop();
  static void changed(pa_context* context, void* connection);
  static void retry(pa_mainloop_api* api, pa_time_event* event, const timeval* time,
                    void* connection);

  const AudioLibraries& libraries_;
  PulseLoop& loop_;
  Listener& listener_;
  pa_context* context_ = nullptr;
  pa_time_event* retry_ = nullptr;
  int wait_ = 1;  // seconds until the next try
  Stage stage_ = Stage::Waiting;
  bool told_ = false;  // standard error knows that there is no sound
};

}  // namespace korvelin
