// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sound_clip.h"

#include <fstream>

namespace korvelin {

// Reads a WAV file's sample data into memory unchanged, taking its format, offset and length from
// the headers that readWavHeaders() accepts.
std::shared_ptr<const SoundClip> readSoundClip(const std::filesystem::path& path) {
  const auto headers = readWavHeaders(path);
  const auto* form = std::get_if<WavSound>(&headers);
  if (form == nullptr)
    return nullptr;
  auto clip = std::make_shared<SoundClip>();
  clip->form = *form;
  clip->bytes.resize(form->dataBytes);
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(form->dataOffset));
  // A file that ends before the length its headers announce gives nullptr, not a shortened clip.
  if (!in.read(clip->bytes.data(), static_cast<std::streamsize>(clip->bytes.size())))
    return nullptr;
  return clip;
}

}  // namespace korvelin
