// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "audio/audio_libraries.h"
#include "audio/sound_clip.h"
#include "sound/sound_channel.h"

namespace korvelin {

// Plays effects on the PulseAudio server, which desktops run (PipeWire answers for it on
// newer ones). Each file is read once and kept as it holds its samples, which the server takes
// as they are; each effect gets a stream of its own, which the server starts within a few
// milliseconds, and a new effect ends the one before. The server's own thread feeds the streams;
// the game's thread only hands over a clip and never waits for the server. Without the client
// library or a server the game plays on in silence, which one line on standard error says. The
// libraries are opened, and the server connected to, when prepared or at the first effect, not at
// start-up.
class PulseSoundBackend : public SoundBackend {
 public:
  PulseSoundBackend() = default;
  ~PulseSoundBackend() override;
  PulseSoundBackend(const PulseSoundBackend&) = delete;
  PulseSoundBackend& operator=(const PulseSoundBackend&) = delete;

  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override;

  // Plays `clip`, ending whatever played; returns the playback's number for stop().
  std::uint64_t play(std::shared_ptr<const SoundClip> clip);
  void stop(std::uint64_t playback);

 private:
  struct Playback {
    PulseSoundBackend* backend;
    std::uint64_t number;
    std::shared_ptr<const SoundClip> clip;
    pa_stream* stream = nullptr;
    std::size_t written = 0;           // bytes handed to the server
    pa_operation* draining = nullptr;  // calls back into this playback until cancelled
  };

  // The rest runs with the main loop's lock held.
  void open(Playback& playback);
  void endPlayback();
  void sayNoSound(const char* why);
  static void contextChanged(pa_context* context, void* backend);
  static void streamChanged(pa_stream* stream, void* playback);
  static void moreWanted(pa_stream* stream, std::size_t bytes, void* playback);
  static void drained(pa_stream* stream, int success, void* playback);

  const AudioLibraries* libraries_ = nullptr;
  bool prepared_ = false;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  std::atomic<bool> silent_ = false;  // there is nothing to play on
  bool toldNoSound_ = false;
  std::unique_ptr<Playback> current_;  // waits without a stream until the server answers
  std::uint64_t playbacks_ = 0;
  std::map<std::string, std::shared_ptr<const SoundClip>> clips_;
};

}  // namespace korvelin
