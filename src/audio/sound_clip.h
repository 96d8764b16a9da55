// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sound/wav_check.h"

namespace korvelin {

// The sound of a WAV file as the file holds it, ready to be handed to the sound server, which
// takes each of the sample formats the game plays as it is.
struct SoundClip {
  WavSound form;
  std::vector<char> bytes;
};

// The clip of the WAV file at `path`; nullptr when the file cannot be read or played.
std::shared_ptr<const SoundClip> readSoundClip(const std::filesystem::path& path);

}  // namespace korvelin
