// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/audio_libraries.h"
#include "audio/pulse_connection.h"
#include "audio/pulse_loop.h"
#include "audio/sound_clip.h"
#include "sound/sound_channel.h"

namespace korvelin {

// Plays effects on the PulseAudio server, which desktops run (PipeWire answers for it on
// newer ones). Each file is read when first asked for and handed to the server's sample cache,
// which keeps it as it holds its samples; an effect is then one short request, which the server
// starts within a few milliseconds and plays to the end from its own memory, so that the game
// takes no part in feeding it. A new effect ends the one before. The game's thread never waits
// for the server. Without the client library, or without a server, the game plays on in
// silence, which one line on standard error says; a server that comes (back) later is found
// and given the sounds again. The libraries are opened, and the server connected to, when
// prepared or at the first effect, not at start-up.
class PulseSoundBackend : public SoundBackend, private PulseConnection::Listener {
 public:
  // `libraries` stands in for the client library, which is otherwise opened when prepared.
  explicit PulseSoundBackend(const AudioLibraries* libraries = nullptr) : libraries_(libraries) {}
  ~PulseSoundBackend() override;
  PulseSoundBackend(const PulseSoundBackend&) = delete;
  PulseSoundBackend& operator=(const PulseSoundBackend&) = delete;

  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override;

  // The client library writes notes of its own to standard error (a home folder without its
  // cookie, a memory pool that cannot be mapped), beside the game's one line about the sound:
  // they go to the system log, unless the user chose where they go. Called before any thread
  // starts, since it sets the environment.
  static void sendLibraryNotesToTheSystemLog();

  // One sound file in the server's sample cache, or on its way there.
  struct Sample {
    PulseSoundBackend* backend;
    std::string path;
    std::string name;  // the cache's name for it, this game's own
    // From reading the file until the server has it. After a server is lost, the file is read
    // again at the sound's next use, as at its first: keeping every sound's bytes (up to 8 MiB
    // each) for the whole run would cost more than a rare second read.
    std::shared_ptr<const SoundClip> clip;
    pa_stream* upload = nullptr;
    bool inServer = false;
  };

  // Plays `sample`, ending whatever played; returns the playback's number for stop().
  std::uint64_t play(Sample& sample);
  void stop(std::uint64_t playback);

 private:
  struct Playback {
    std::uint64_t number;
    Sample* sample;
    bool asked = false;                          // the server has been asked to play it
    std::uint32_t sinkInput = PA_INVALID_INDEX;  // what the server plays it as, once it says
  };

  void giveUp(const std::string& why);
  void leaveServer();
  // The rest runs with the loop's lock held.
  void connected(pa_context* context) override;
  void lost() override;
  void unusable() override;
  void upload(Sample& sample);
  void dropUpload(Sample& sample);
  void ask(Playback& playback);
  // Returns the server's answer to the end, if it is asked to end anything; `ended` hears it.
  pa_operation* endPlayback(pa_context_success_cb_t ended = nullptr);
  void refused(const std::string& what);
  static void uploadChanged(pa_stream* stream, void* sample);
  static void uploadWanted(pa_stream* stream, std::size_t bytes, void* sample);
  static void started(pa_context* context, std::uint32_t sinkInput, void* backend);
  static void answered(pa_context* context, int success, void* backend);

  const AudioLibraries* libraries_;
  bool prepared_ = false;
  std::unique_ptr<PulseLoop> loop_;
  std::optional<PulseConnection> connection_;
  std::atomic<bool> silent_ = false;  // there is nothing to play on, for the rest of the run
  bool toldRefused_ = false;
  std::map<std::string, std::unique_ptr<Sample>> samples_;  // by file
  std::optional<Playback> current_;  // waits unasked until its sample is in the server
  std::uint64_t playbacks_ = 0;
  std::deque<std::uint64_t> unanswered_;  // playbacks asked for, in the order the server answers
  std::condition_variable leaving_;       // the server answered one of the game's last requests
  int unansweredAtEnd_ = 0;
};

}  // namespace korvelin
