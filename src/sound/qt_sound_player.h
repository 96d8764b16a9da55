// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/sound_channel.h"

namespace korvelin {

// Plays effects through QSoundEffect; silent on a machine without an audio output, so that
// the audio layer is never asked to open a device it would only warn about.
class QtSoundBackend : public SoundBackend {
 public:
  QtSoundBackend();
  std::unique_ptr<SoundEffect> load(const std::string& path) override;

 private:
  bool hasOutput_;
};

}  // namespace korvelin
