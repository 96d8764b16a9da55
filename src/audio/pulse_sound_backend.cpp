// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/pulse_sound_backend.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "text/error_line.h"

namespace korvelin {

namespace {

// The stream's buffer: short, so that the server starts an effect within a few milliseconds.
constexpr pa_usec_t kBufferUs = 20'000;

class PulseEffect : public SoundEffect {
 public:
  PulseEffect(PulseSoundBackend& backend, std::shared_ptr<const SoundClip> clip)
      : backend_(backend), clip_(std::move(clip)) {}

  void play() override { playback_ = backend_.play(clip_); }
  void stop() override {
    if (playback_)
      backend_.stop(*playback_);
  }

 private:
  PulseSoundBackend& backend_;
  std::shared_ptr<const SoundClip> clip_;
  std::optional<std::uint64_t> playback_;
};

pa_sample_format_t sampleFormat(WavSound::Samples samples) {
  switch (samples) {
    case WavSound::Samples::Unsigned8:
      return PA_SAMPLE_U8;
    case WavSound::Samples::Signed16:
      return PA_SAMPLE_S16LE;
    case WavSound::Samples::Signed32:
      return PA_SAMPLE_S32LE;
    case WavSound::Samples::Float32:
      return PA_SAMPLE_FLOAT32LE;
  }
  return PA_SAMPLE_INVALID;
}

// Holds the main loop's lock for as long as it lives.
class Locked {
 public:
  Locked(const AudioLibraries& libraries, pa_threaded_mainloop* loop)
      : libraries_(libraries), loop_(loop) {
    libraries_.pa_threaded_mainloop_lock(loop_);
  }
  ~Locked() { libraries_.pa_threaded_mainloop_unlock(loop_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  const AudioLibraries& libraries_;
  pa_threaded_mainloop* loop_;
};

}  // namespace

PulseSoundBackend::~PulseSoundBackend() {
  if (loop_ == nullptr)
    return;
  {
    const Locked locked(*libraries_, loop_);
    endPlayback();
    libraries_->pa_context_set_state_callback(context_, nullptr, nullptr);
    libraries_->pa_context_disconnect(context_);
    libraries_->pa_context_unref(context_);
  }
  libraries_->pa_threaded_mainloop_stop(loop_);
  libraries_->pa_threaded_mainloop_free(loop_);
}

void PulseSoundBackend::prepare() {
  if (prepared_)
    return;
  prepared_ = true;
  libraries_ = AudioLibraries::open();
  if (libraries_ == nullptr) {
    silent_ = true;
    printErrorLine("the PulseAudio client library is not installed; the game plays without sound");
    return;
  }
  loop_ = libraries_->pa_threaded_mainloop_new();
  context_ =
      libraries_->pa_context_new(libraries_->pa_threaded_mainloop_get_api(loop_), "Korvelin");
  libraries_->pa_context_set_state_callback(context_, contextChanged, this);
  // No server is started for the game: a desktop without one plays in silence.
  if (libraries_->pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    sayNoSound("no sound output found");
  libraries_->pa_threaded_mainloop_start(loop_);
}

std::unique_ptr<SoundEffect> PulseSoundBackend::load(const std::string& path) {
  prepare();
  if (silent_)
    return nullptr;
  // Read once and kept (a few hundred KiB for all the game's sounds): the pass that asks for a
  // sound again reads no file.
  auto [kept, added] = clips_.try_emplace(path);
  if (added)
    kept->second = readSoundClip(path);
  if (!kept->second) {
    clips_.erase(kept);
    return nullptr;
  }
  return std::make_unique<PulseEffect>(*this, kept->second);
}

std::uint64_t PulseSoundBackend::play(std::shared_ptr<const SoundClip> clip) {
  const Locked locked(*libraries_, loop_);
  endPlayback();
  current_.reset(new Playback{this, ++playbacks_, std::move(clip)});
  if (libraries_->pa_context_get_state(context_) == PA_CONTEXT_READY)
    open(*current_);
  return playbacks_;
}

void PulseSoundBackend::stop(std::uint64_t playback) {
  const Locked locked(*libraries_, loop_);
  if (current_ && current_->number == playback)
    endPlayback();
}

void PulseSoundBackend::open(Playback& playback) {
  const WavSound& form = playback.clip->form;
  const pa_sample_spec spec{sampleFormat(form.samples), form.rate,
                            static_cast<std::uint8_t>(form.channels)};
  playback.stream = libraries_->pa_stream_new(context_, "Korvelin", &spec, nullptr);
  if (playback.stream == nullptr)
    return endPlayback();
  libraries_->pa_stream_set_state_callback(playback.stream, streamChanged, &playback);
  libraries_->pa_stream_set_write_callback(playback.stream, moreWanted, &playback);
  constexpr std::uint32_t kServersChoice = static_cast<std::uint32_t>(-1);
  const pa_buffer_attr buffer{
      kServersChoice, static_cast<std::uint32_t>(libraries_->pa_usec_to_bytes(kBufferUs, &spec)),
      kServersChoice, kServersChoice, kServersChoice};
  if (libraries_->pa_stream_connect_playback(playback.stream, nullptr, &buffer,
                                             PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
    endPlayback();
  }
}

void PulseSoundBackend::endPlayback() {
  if (!current_)
    return;
  // A drain still under way calls back even when its stream is gone, into a playback that is
  // gone too: cancelled, it never calls.
  if (pa_operation* draining = current_->draining) {
    libraries_->pa_operation_cancel(draining);
    libraries_->pa_operation_unref(draining);
  }
  if (pa_stream* stream = current_->stream) {
    // Unhooked first: a stream that is disconnected calls back no more, and drops what waits.
    libraries_->pa_stream_set_state_callback(stream, nullptr, nullptr);
    libraries_->pa_stream_set_write_callback(stream, nullptr, nullptr);
    libraries_->pa_stream_disconnect(stream);
    libraries_->pa_stream_unref(stream);
  }
  current_.reset();
}

void PulseSoundBackend::sayNoSound(const char* why) {
  silent_ = true;
  if (!toldNoSound_) {
    toldNoSound_ = true;
    printErrorLine(std::string(why) + "; the game plays without sound");
  }
}

void PulseSoundBackend::contextChanged(pa_context* context, void* backend) {
  auto& self = *static_cast<PulseSoundBackend*>(backend);
  switch (self.libraries_->pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      if (self.current_ && self.current_->stream == nullptr)
        self.open(*self.current_);
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      self.endPlayback();
      self.sayNoSound("no sound output found");
      break;
    default:
      break;
  }
}

void PulseSoundBackend::streamChanged(pa_stream* stream, void* playback) {
  auto& self = *static_cast<Playback*>(playback);
  if (self.backend->libraries_->pa_stream_get_state(stream) == PA_STREAM_FAILED)
    self.backend->endPlayback();
}

void PulseSoundBackend::moreWanted(pa_stream* stream, std::size_t bytes, void* playback) {
  auto& self = *static_cast<Playback*>(playback);
  const AudioLibraries& libraries = *self.backend->libraries_;
  const char* data = self.clip->bytes.data();
  const std::size_t given = std::min(bytes, self.clip->bytes.size() - self.written);
  libraries.pa_stream_write(stream, data + self.written, given, nullptr, 0, PA_SEEK_RELATIVE);
  self.written += given;
  if (self.written < self.clip->bytes.size())
    return;
  // All of it handed over: once it has played, the stream goes, and with it the server's
  // reason to keep the sound card awake.
  libraries.pa_stream_set_write_callback(stream, nullptr, nullptr);
  self.draining = libraries.pa_stream_drain(stream, drained, playback);
}

// Only the current playback is drained: ending one cancels its drain.
void PulseSoundBackend::drained(pa_stream* /*stream*/, int /*success*/, void* playback) {
  auto& self = *static_cast<Playback*>(playback);
  self.backend->libraries_->pa_operation_unref(std::exchange(self.draining, nullptr));
  self.backend->endPlayback();
}

}  // namespace korvelin
