// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_libraries.h"

namespace korvelin {

// A sound file decoded once into 16-bit samples, ready to be handed to the sound server as it
// asks for them.
struct SoundClip {
  std::uint32_t rate = 0;
  std::uint8_t channels = 0;
  std::vector<std::int16_t> samples;  // the channels of each frame in turn

  std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

// The clip of the sound file at `path` (its bytes, as the file system has them); nullptr when
// it cannot be read or holds no sound.
std::shared_ptr<const SoundClip> readSoundClip(const AudioLibraries& libraries,
                                               const std::string& path);

}  // namespace korvelin
