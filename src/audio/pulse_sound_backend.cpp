// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/pulse_sound_backend.h"

#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "text/error_line.h"

namespace korvelin {

namespace {

class PulseEffect : public SoundEffect {
 public:
  PulseEffect(PulseSoundBackend& backend, PulseSoundBackend::Sample& sample)
      : backend_(backend), sample_(sample) {}

  void play() override { playback_ = backend_.play(sample_); }
  void stop() override {
    if (playback_)
      backend_.stop(*playback_);
  }

 private:
  PulseSoundBackend& backend_;
  PulseSoundBackend::Sample& sample_;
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

// Lets go of what an answer from the server would have been handed to: nothing waits for one.
void forget(const AudioLibraries& libraries, pa_operation* operation) {
  if (operation != nullptr)
    libraries.pa_operation_unref(operation);
}

}  // namespace

PulseSoundBackend::~PulseSoundBackend() {
  if (loop_ == nullptr)
    return;
  leaveServer();
  {
    const Locked locked(*libraries_, loop_);
    libraries_->pa_context_set_state_callback(context_, nullptr, nullptr);
    for (auto& [path, sample] : samples_) {
      if (sample->upload != nullptr) {
        libraries_->pa_stream_set_state_callback(sample->upload, nullptr, nullptr);
        libraries_->pa_stream_set_write_callback(sample->upload, nullptr, nullptr);
        libraries_->pa_stream_unref(sample->upload);
      }
    }
    libraries_->pa_context_disconnect(context_);
    libraries_->pa_context_unref(context_);
  }
  libraries_->pa_threaded_mainloop_stop(loop_);
  libraries_->pa_threaded_mainloop_free(loop_);
}

// The server would play an effect on, and keep the game's samples in its cache, after the game
// has gone: it is told to end the one and forget the others. A server that has not answered
// within a quarter of a second is not waited for further.
void PulseSoundBackend::leaveServer() {
  // The server answers in the order asked: the last answer comes after all the others.
  pa_operation* last = nullptr;
  const auto asked = [&](pa_operation* operation) {
    if (operation != nullptr) {
      forget(*libraries_, last);
      last = operation;
    }
  };
  {
    const Locked locked(*libraries_, loop_);
    asked(endPlayback());
    for (auto& [path, sample] : samples_) {
      if (sample->inServer) {
        asked(
            libraries_->pa_context_remove_sample(context_, sample->name.c_str(), nullptr, nullptr));
      }
    }
  }
  if (last == nullptr)
    return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  for (;;) {
    {
      const Locked locked(*libraries_, loop_);
      if (libraries_->pa_operation_get_state(last) != PA_OPERATION_RUNNING ||
          std::chrono::steady_clock::now() > deadline) {
        libraries_->pa_operation_unref(last);
        return;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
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
  // Read once (a few hundred KiB for all the game's sounds): the pass that asks for a sound
  // again reads no file. Only this thread changes the samples, under the lock, which the
  // server's thread holds to read them.
  if (const auto kept = samples_.find(path); kept != samples_.end())
    return std::make_unique<PulseEffect>(*this, *kept->second);
  auto clip = readSoundClip(path);
  if (!clip)
    return nullptr;
  // Named for this game alone: another game's samples in the same server are not touched.
  static std::atomic<unsigned> named = 0;
  auto sample = std::make_unique<Sample>(
      Sample{this, "korvelin-" + std::to_string(::getpid()) + "-" + std::to_string(++named),
             std::move(clip)});
  Sample& added = *sample;
  const Locked locked(*libraries_, loop_);
  samples_.emplace(path, std::move(sample));
  if (libraries_->pa_context_get_state(context_) == PA_CONTEXT_READY)
    upload(added);
  return std::make_unique<PulseEffect>(*this, added);
}

std::uint64_t PulseSoundBackend::play(Sample& sample) {
  const Locked locked(*libraries_, loop_);
  forget(*libraries_, endPlayback());
  current_.emplace(Playback{++playbacks_, &sample});
  if (sample.inServer)
    ask(*current_);
  return playbacks_;
}

void PulseSoundBackend::stop(std::uint64_t playback) {
  const Locked locked(*libraries_, loop_);
  if (current_ && current_->number == playback)
    forget(*libraries_, endPlayback());
}

void PulseSoundBackend::upload(Sample& sample) {
  const WavSound& form = sample.clip->form;
  const pa_sample_spec spec{sampleFormat(form.samples), form.rate,
                            static_cast<std::uint8_t>(form.channels)};
  sample.upload = libraries_->pa_stream_new(context_, sample.name.c_str(), &spec, nullptr);
  if (sample.upload == nullptr)
    return;
  libraries_->pa_stream_set_state_callback(sample.upload, uploadChanged, &sample);
  libraries_->pa_stream_set_write_callback(sample.upload, uploadWanted, &sample);
  if (libraries_->pa_stream_connect_upload(sample.upload, sample.clip->bytes.size()) < 0) {
    libraries_->pa_stream_unref(std::exchange(sample.upload, nullptr));
  }
}

void PulseSoundBackend::ask(Playback& playback) {
  playback.asked = true;
  pa_operation* asked = libraries_->pa_context_play_sample_with_proplist(
      context_, playback.sample->name.c_str(), nullptr, PA_VOLUME_INVALID, nullptr, started, this);
  if (asked == nullptr)
    return;
  unanswered_.push_back(playback.number);
  forget(*libraries_, asked);
}

pa_operation* PulseSoundBackend::endPlayback() {
  pa_operation* ending = nullptr;
  // Not yet answered, the server's answer ends it when it comes (started()).
  if (current_ && current_->sinkInput != PA_INVALID_INDEX) {
    ending =
        libraries_->pa_context_kill_sink_input(context_, current_->sinkInput, nullptr, nullptr);
  }
  current_.reset();
  return ending;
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
      for (auto& [path, sample] : self.samples_) {
        if (!sample->inServer && sample->upload == nullptr)
          self.upload(*sample);
      }
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      self.current_.reset();
      self.sayNoSound("no sound output found");
      break;
    default:
      break;
  }
}

void PulseSoundBackend::uploadChanged(pa_stream* stream, void* sample) {
  auto& self = *static_cast<Sample*>(sample);
  PulseSoundBackend& backend = *self.backend;
  const AudioLibraries& libraries = *backend.libraries_;
  const pa_stream_state_t state = libraries.pa_stream_get_state(stream);
  if (state != PA_STREAM_TERMINATED && state != PA_STREAM_FAILED)
    return;
  libraries.pa_stream_set_state_callback(stream, nullptr, nullptr);
  libraries.pa_stream_set_write_callback(stream, nullptr, nullptr);
  libraries.pa_stream_unref(std::exchange(self.upload, nullptr));
  // Finished, the upload stream ends, and the sample is the server's; failed, it stays silent.
  if (state == PA_STREAM_FAILED)
    return;
  self.inServer = true;
  self.clip.reset();
  if (backend.current_ && backend.current_->sample == &self && !backend.current_->asked)
    backend.ask(*backend.current_);
}

void PulseSoundBackend::uploadWanted(pa_stream* stream, std::size_t /*bytes*/, void* sample) {
  auto& self = *static_cast<Sample*>(sample);
  const AudioLibraries& libraries = *self.backend->libraries_;
  // The server asks for the whole sample at once, as announced.
  libraries.pa_stream_set_write_callback(stream, nullptr, nullptr);
  libraries.pa_stream_write(stream, self.clip->bytes.data(), self.clip->bytes.size(), nullptr, 0,
                            PA_SEEK_RELATIVE);
  libraries.pa_stream_finish_upload(stream);
}

void PulseSoundBackend::started(pa_context* context, std::uint32_t sinkInput, void* backend) {
  auto& self = *static_cast<PulseSoundBackend*>(backend);
  if (self.unanswered_.empty())
    return;
  const std::uint64_t number = self.unanswered_.front();
  self.unanswered_.pop_front();
  if (self.current_ && self.current_->number == number) {
    self.current_->sinkInput = sinkInput;
  } else if (sinkInput != PA_INVALID_INDEX) {
    // Ended before the server had started it.
    forget(*self.libraries_,
           self.libraries_->pa_context_kill_sink_input(context, sinkInput, nullptr, nullptr));
  }
}

}  // namespace korvelin
