// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/audio_libraries.h"
#include "audio/sound_clip.h"
#include "sound/sound_channel.h"

namespace korvelin {

// Plays effects on the PulseAudio server, which desktops run (PipeWire answers for it on
// newer ones). Each file is read once and handed to the server's sample cache, which keeps it
// as it holds its samples; an effect is then one short request, which the server starts within
// a few milliseconds and plays to the end from its own memory, so that the game takes no part
// in feeding it. A new effect ends the one before. The game's thread never waits for the server.
// Without the client library or a server the game plays on in silence, which one line on
// standard error says. The libraries are opened, and the server connected to, when prepared or
// at the first effect, not at start-up.
class PulseSoundBackend : public SoundBackend {
 public:
  PulseSoundBackend() = default;
  ~PulseSoundBackend() override;
  PulseSoundBackend(const PulseSoundBackend&) = delete;
  PulseSoundBackend& operator=(const PulseSoundBackend&) = delete;

  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override;

  // One sound file in the server's sample cache, or on its way there.
  struct Sample {
    PulseSoundBackend* backend;
    std::string name;                       // the cache's name for it, this game's own
    std::shared_ptr<const SoundClip> clip;  // held until the server has it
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

  void leaveServer();
  // The rest runs with the main loop's lock held.
  void upload(Sample& sample);
  void ask(Playback& playback);
  // Returns the server's answer to the end, if it is asked to end anything.
  pa_operation* endPlayback();
  void sayNoSound(const char* why);
  static void contextChanged(pa_context* context, void* backend);
  static void uploadChanged(pa_stream* stream, void* sample);
  static void uploadWanted(pa_stream* stream, std::size_t bytes, void* sample);
  static void started(pa_context* context, std::uint32_t sinkInput, void* backend);

  const AudioLibraries* libraries_ = nullptr;
  bool prepared_ = false;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  std::atomic<bool> silent_ = false;  // there is nothing to play on
  bool toldNoSound_ = false;
  std::map<std::string, std::unique_ptr<Sample>> samples_;  // by file
  std::optional<Playback> current_;  // waits unasked until its sample is in the server
  std::uint64_t playbacks_ = 0;
  std::deque<std::uint64_t> unanswered_;  // playbacks asked for, in the order the server answers
};

}  // namespace korvelin
