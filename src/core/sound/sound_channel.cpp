// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_channel.h"

#include <filesystem>
#include <system_error>

#include "sound/wav_check.h"

namespace korvelin {

void SoundChannel::play(const std::string& path) {
  // An interrupted effect is thrown away, never replayed: the audio layer would first repeat
  // a stretch of its stale buffer.
  if (current_) {
    current_->stop();
    current_.reset();
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return;
  if (const auto problem = wavProblem(path)) {
    if (!warned_) {
      warned_ = true;
      warn_("the sound " + path + " " + *problem + "; such sounds stay silent");
    }
    return;
  }
  current_ = backend_.load(path);
  if (current_)
    current_->play();
}

}  // namespace korvelin
