// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "sound/sound_channel.h"

namespace korvelin {

// Plays effects through QSoundEffect; silent on a machine without an audio output, so that
// the audio layer is never asked to open a device it would only warn about. The audio layer
// is first asked when prepared or at the first effect, not at start-up.
class QtSoundBackend : public SoundBackend {
 public:
  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override;

 private:
  std::optional<bool> hasOutput_;
};

}  // namespace korvelin
