// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvelin {

namespace {

// Read a piece at a time: the clip is kept in 16 bits, never the whole file in floats.
constexpr sf_count_t kFramesAtOnce = 4096;

std::int16_t sixteenBits(float sample) {
  // Integer files come back exact (x / 32768); louder floating-point samples are clipped.
  return static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768.0f), -32768L, 32767L));
}

}  // namespace

std::shared_ptr<const SoundClip> readSoundClip(const AudioLibraries& libraries,
                                               const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = libraries.sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr)
    return nullptr;
  auto clip = std::make_shared<SoundClip>();
  if (info.frames > 0 && info.channels >= 1 && info.channels <= 2 && info.samplerate > 0) {
    clip->rate = static_cast<std::uint32_t>(info.samplerate);
    clip->channels = static_cast<std::uint8_t>(info.channels);
    clip->samples.reserve(static_cast<std::size_t>(info.frames * info.channels));
    // Read as floating point, the one way that brings every sample format to the same scale.
    std::array<float, kFramesAtOnce * 2> piece{};
    sf_count_t frames = 0;
    while ((frames = libraries.sf_readf_float(file, piece.data(), kFramesAtOnce)) > 0) {
      std::transform(piece.begin(), piece.begin() + frames * info.channels,
                     std::back_inserter(clip->samples), sixteenBits);
    }
  }
  libraries.sf_close(file);
  if (clip->samples.empty())
    return nullptr;
  return clip;
}

}  // namespace korvelin
