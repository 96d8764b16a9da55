// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace korvelin {

// Ten seconds of the game's effects would fit many times over; a file beyond this is not an
// effect, and the audio layer would hold all of it in memory.
constexpr std::uintmax_t kLargestSoundFile = 8 * 1024 * 1024;

// Where a playable WAV file keeps its sound, and in what form: frames of `channels` samples,
// little-endian, `rate` frames a second.
struct WavSound {
  enum class Samples { Unsigned8, Signed16, Signed32, Float32 };
  Samples samples = Samples::Signed16;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uintmax_t dataOffset = 0;
  std::uintmax_t dataBytes = 0;  // whole frames, as far as the file reaches
};

// The sound of a WAV file the audio layer can play (integer PCM of 8, 16 or 32 bits, or 32-bit
// float, in one or two channels), or why it cannot (not a WAV, a sample format it cannot
// decode, no sound data, too large). Reads the file's headers only.
std::variant<WavSound, std::string> readWavHeaders(const std::filesystem::path& path);

// Why the audio layer could not play the file; empty when it can.
std::optional<std::string> wavProblem(const std::filesystem::path& path);

}  // namespace korvelin
