// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound.h"

#include <filesystem>

namespace korvelin {

// Maps each effect to a fixed file name, which soundPath joins below the program folder; the names
// are literals, so the returned views stay valid for the whole run.
std::string_view soundFile(Sound effect) {
  switch (effect) {
    case Sound::Wall:
      return "geraakt2.wav";
    case Sound::Paddle:
      return "paletje.wav";
    case Sound::Brick:
      return "geraakt.wav";
    case Sound::Lost:
      return "verloren.wav";
    case Sound::End:
      return "tada.wav";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

std::string soundPath(const std::string& AppPath, Sound effect) {
  return (std::filesystem::path(AppPath) / "Geluid" / soundFile(effect)).string();
}

}  // namespace korvelin
