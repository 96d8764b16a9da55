// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/pulse_sound_backend.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

// Lets go of what an answer from the server would have been handed to: nothing waits for one.
void forget(const AudioLibraries& libraries, pa_operation* operation) {
  if (operation != nullptr)
    libraries.pa_operation_unref(operation);
}

}  // namespace

PulseSoundBackend::~PulseSoundBackend() {
  if (!loop_)
    return;
  leaveServer();
  {
    const std::lock_guard locked(loop_->mutex());
    for (auto& [path, sample] : samples_) dropUpload(*sample);
    connection_.reset();
  }
  loop_.reset();
}

// The server would play an effect on, and keep the game's samples in its cache, after the game
// has gone: it is told to end the one and forget the others. A server that has not answered
// within a quarter of a second is not waited for further.
void PulseSoundBackend::leaveServer() {
  std::unique_lock locked(loop_->mutex());
  pa_context* context = connection_->ready();
  if (context == nullptr)
    return;
  const auto asked = [this](pa_operation* operation) {
    if (operation != nullptr) {
      ++unansweredAtEnd_;
      forget(*libraries_, operation);
    }
  };
  asked(endPlayback(answered));
  for (auto& [path, sample] : samples_) {
    if (sample->inServer)
      asked(libraries_->pa_context_remove_sample(context, sample->name.c_str(), answered, this));
  }
  leaving_.wait_for(locked, std::chrono::milliseconds(250),
                    [this] { return unansweredAtEnd_ == 0 || connection_->ready() == nullptr; });
}

void PulseSoundBackend::sendLibraryNotesToTheSystemLog() {
  for (const char* chosen :
       {"PULSE_LOG", "PULSE_LOG_SYSLOG", "PULSE_LOG_JOURNAL", "PULSE_LOG_FILE"}) {
    if (std::getenv(chosen) != nullptr)
      return;
  }
  ::setenv("PULSE_LOG_SYSLOG", "1", 0);
}

void PulseSoundBackend::prepare() {
  if (prepared_)
    return;
  prepared_ = true;
  std::string problem;
  if (libraries_ == nullptr)
    libraries_ = AudioLibraries::open(problem);
  if (libraries_ == nullptr) {
    giveUp("the PulseAudio client library cannot be opened: " + problem);
    return;
  }
  loop_ = PulseLoop::start(*libraries_, problem);
  if (!loop_) {
    giveUp(problem);
    return;
  }
  const std::lock_guard locked(loop_->mutex());
  connection_.emplace(*libraries_, *loop_, static_cast<PulseConnection::Listener&>(*this));
  connection_->open();
}

void PulseSoundBackend::giveUp(const std::string& why) {
  silent_ = true;
  printErrorLine(why + "; the game plays without sound");
}

std::unique_ptr<SoundEffect> PulseSoundBackend::load(const std::string& path) {
  prepare();
  if (silent_)
    return nullptr;
  // Only this thread adds samples, under the lock, which the loop's thread holds to go through
  // them.
  auto kept = samples_.find(path);
  if (kept == samples_.end()) {
    // Named for this game alone: another game's samples in the same server are not touched.
    static std::atomic<unsigned> named = 0;
    auto sample = std::make_unique<Sample>(Sample{
        this, path, "korvelin-" + std::to_string(::getpid()) + "-" + std::to_string(++named), {}});
    const std::lock_guard locked(loop_->mutex());
    kept = samples_.emplace(path, std::move(sample)).first;
  }
  Sample& sample = *kept->second;
  bool unread = false;
  {
    const std::lock_guard locked(loop_->mutex());
    unread = !sample.inServer && !sample.clip && connection_->hopeful();
  }
  // Read when first asked for while there is a server, or one is being tried (a few hundred
  // KiB for all the game's sounds): the pass that asks for a sound again reads no file.
  if (unread) {
    auto clip = readSoundClip(path);
    if (!clip)
      return nullptr;
    const std::lock_guard locked(loop_->mutex());
    sample.clip = std::move(clip);
    if (connection_->ready() != nullptr)
      upload(sample);
  }
  return std::make_unique<PulseEffect>(*this, sample);
}

std::uint64_t PulseSoundBackend::play(Sample& sample) {
  const std::lock_guard locked(loop_->mutex());
  forget(*libraries_, endPlayback());
  ++playbacks_;
  // An effect asked for while no server is there is silence, not a sound for when one comes.
  if (connection_->hopeful()) {
    current_.emplace(Playback{playbacks_, &sample});
    if (sample.inServer)
      ask(*current_);
  }
  return playbacks_;
}

void PulseSoundBackend::stop(std::uint64_t playback) {
  const std::lock_guard locked(loop_->mutex());
  if (current_ && current_->number == playback)
    forget(*libraries_, endPlayback());
}

void PulseSoundBackend::connected(pa_context* /*context*/) {
  for (auto& [path, sample] : samples_) {
    if (sample->clip && sample->upload == nullptr && !sample->inServer)
      upload(*sample);
  }
}

void PulseSoundBackend::lost() {
  for (auto& [path, sample] : samples_) {
    dropUpload(*sample);
    sample->inServer = false;
  }
  current_.reset();
  unanswered_.clear();
  leaving_.notify_all();
}

void PulseSoundBackend::unusable() {
  silent_ = true;
}

void PulseSoundBackend::upload(Sample& sample) {
  pa_context* context = connection_->ready();
  const WavSound& form = sample.clip->form;
  const pa_sample_spec spec{sampleFormat(form.samples), form.rate,
                            static_cast<std::uint8_t>(form.channels)};
  sample.upload = libraries_->pa_stream_new(context, sample.name.c_str(), &spec, nullptr);
  if (sample.upload == nullptr) {
    refused("the sound " + sample.path);
    return;
  }
  libraries_->pa_stream_set_state_callback(sample.upload, uploadChanged, &sample);
  libraries_->pa_stream_set_write_callback(sample.upload, uploadWanted, &sample);
  if (libraries_->pa_stream_connect_upload(sample.upload, sample.clip->bytes.size()) < 0) {
    refused("the sound " + sample.path);
    dropUpload(sample);
  }
}

void PulseSoundBackend::dropUpload(Sample& sample) {
  if (sample.upload == nullptr)
    return;
  libraries_->pa_stream_set_state_callback(sample.upload, nullptr, nullptr);
  libraries_->pa_stream_set_write_callback(sample.upload, nullptr, nullptr);
  // One under way would otherwise stay open in the server for as long as the connection.
  if (PA_STREAM_IS_GOOD(libraries_->pa_stream_get_state(sample.upload)))
    libraries_->pa_stream_disconnect(sample.upload);
  libraries_->pa_stream_unref(std::exchange(sample.upload, nullptr));
}

void PulseSoundBackend::ask(Playback& playback) {
  playback.asked = true;
  pa_operation* asked = libraries_->pa_context_play_sample_with_proplist(
      connection_->ready(), playback.sample->name.c_str(), nullptr, PA_VOLUME_INVALID, nullptr,
      started, this);
  if (asked == nullptr) {
    refused("the request to play " + playback.sample->path);
    return;
  }
  unanswered_.push_back(playback.number);
  forget(*libraries_, asked);
}

pa_operation* PulseSoundBackend::endPlayback(pa_context_success_cb_t ended) {
  pa_operation* ending = nullptr;
  // Not yet answered, the server's answer ends it when it comes (started()).
  if (current_ && current_->sinkInput != PA_INVALID_INDEX) {
    ending = libraries_->pa_context_kill_sink_input(connection_->ready(), current_->sinkInput,
                                                    ended, this);
  }
  current_.reset();
  return ending;
}

// A server that is there but will not take a request: the sound stays silent until the next
// connection, and standard error hears of the first such refusal of the run.
void PulseSoundBackend::refused(const std::string& what) {
  if (toldRefused_)
    return;
  toldRefused_ = true;
  pa_context* context = connection_->ready();
  printErrorLine("the sound server did not take " + what + " (" +
                 (context != nullptr
                      ? libraries_->pa_strerror(libraries_->pa_context_errno(context))
                      : "it went away") +
                 "); such sounds stay silent");
}

void PulseSoundBackend::uploadChanged(pa_stream* stream, void* sample) {
  auto& self = *static_cast<Sample*>(sample);
  PulseSoundBackend& backend = *self.backend;
  const pa_stream_state_t state = backend.libraries_->pa_stream_get_state(stream);
  if (state != PA_STREAM_TERMINATED && state != PA_STREAM_FAILED)
    return;
  backend.dropUpload(self);
  // Finished, the upload stream ends, and the sample is the server's; failed, it stays silent.
  if (state == PA_STREAM_FAILED) {
    backend.refused("the sound " + self.path);
    return;
  }
  self.inServer = true;
  self.clip.reset();
  if (backend.current_ && backend.current_->sample == &self && !backend.current_->asked)
    backend.ask(*backend.current_);
}

void PulseSoundBackend::uploadWanted(pa_stream* stream, std::size_t /*bytes*/, void* sample) {
  auto& self = *static_cast<Sample*>(sample);
  PulseSoundBackend& backend = *self.backend;
  const AudioLibraries& libraries = *backend.libraries_;
  // The server asks for the whole sample at once, as announced.
  libraries.pa_stream_set_write_callback(stream, nullptr, nullptr);
  if (libraries.pa_stream_write(stream, self.clip->bytes.data(), self.clip->bytes.size(), nullptr,
                                0, PA_SEEK_RELATIVE) < 0 ||
      libraries.pa_stream_finish_upload(stream) < 0) {
    backend.refused("the sound " + self.path);
    backend.dropUpload(self);
  }
}

void PulseSoundBackend::started(pa_context* /*context*/, std::uint32_t sinkInput, void* backend) {
  auto& self = *static_cast<PulseSoundBackend*>(backend);
  if (self.unanswered_.empty())
    return;
  const std::uint64_t number = self.unanswered_.front();
  self.unanswered_.pop_front();
  if (self.current_ && self.current_->number == number) {
    self.current_->sinkInput = sinkInput;
  } else if (sinkInput != PA_INVALID_INDEX) {
    // Ended before the server had started it.
    forget(*self.libraries_, self.libraries_->pa_context_kill_sink_input(
                                 self.connection_->ready(), sinkInput, nullptr, nullptr));
  }
}

void PulseSoundBackend::answered(pa_context* /*context*/, int /*success*/, void* backend) {
  auto& self = *static_cast<PulseSoundBackend*>(backend);
  --self.unansweredAtEnd_;
  self.leaving_.notify_all();
}

}  // namespace korvelin
