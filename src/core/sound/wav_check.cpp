// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wav_check.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

namespace korvelin {

namespace {

// Decides from a WAV file's headers whether its sound can be played and where it lies.
// readWavHeaders walks the chunks in file order: the format chunk passes through playable and
// fixes the frame size, and the data chunk after it ends the walk with the sound's offset and
// length. A refusal comes back as the end of a sentence, which wavProblem hands on alone.
std::uint32_t little32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  // The top byte is widened to unsigned first; as an int, a value of 128 or more would be shifted
  // into the sign bit.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
}

std::uint16_t little16(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// The sample formats the audio layer plays: integer PCM of 8, 16 or 32 bits, 32-bit float.
std::optional<WavSound::Samples> playable(std::uint16_t format, std::uint16_t channels,
                                          std::uint32_t rate, std::uint16_t bits) {
  constexpr std::uint16_t kPcm = 1;
  constexpr std::uint16_t kFloat = 3;
  if (channels < 1 || channels > 2 || rate == 0 || rate > 192'000)
    return std::nullopt;
  if (format == kFloat && bits == 32)
    return WavSound::Samples::Float32;
  // Float of a width other than 32 bits is turned away here too.
  if (format != kPcm)
    return std::nullopt;
  switch (bits) {
    case 8:
      return WavSound::Samples::Unsigned8;
    case 16:
      return WavSound::Samples::Signed16;
    case 32:
      return WavSound::Samples::Signed32;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::variant<WavSound, std::string> readWavHeaders(const std::filesystem::path& path) {
  // With an error code, a missing file becomes a refusal instead of an exception.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    return "cannot be read";
  if (size > kLargestSoundFile)
    return "is larger than " + std::to_string(kLargestSoundFile / (1024 * 1024)) + " MiB";
  std::ifstream in(path, std::ios::binary);
  // Out of descriptors, say, a sound file is no less a WAV.
  if (!in.is_open())
    return "cannot be read (" + std::generic_category().message(errno) + ")";
  std::array<char, 12> riff{};
  // Bytes 4 to 7, the size the RIFF header declares, are not looked at; the real file size sets
  // the bounds below.
  if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
      std::string_view(riff.data() + 8, 4) != "WAVE") {
    return "is not a WAV file";
  }
  std::optional<WavSound> sound;
  std::uint16_t frameBytes = 0;
  std::array<char, 8> chunk{};
  while (in.read(chunk.data(), chunk.size())) {
    const std::string_view id(chunk.data(), 4);
    const std::uint32_t length = little32(chunk.data() + 4);
    const std::streamoff start = in.tellg();
    if (id == "fmt ") {
      std::array<char, 16> format{};
      // A longer format chunk is accepted: its first 16 bytes are read and the seek at the loop's
      // end skips the rest.
      if (length < format.size() || !in.read(format.data(), format.size()))
        return "has a broken format header";
      const std::uint16_t channels = little16(format.data() + 2);
      const std::uint32_t rate = little32(format.data() + 4);
      const std::uint16_t bits = little16(format.data() + 14);
      const auto samples = playable(little16(format.data()), channels, rate, bits);
      if (!samples)
        return "holds sound in a format the game cannot play";
      sound = WavSound{*samples, channels, rate};
      // Two channels of 16 bits give 2 * 16 / 8 = 4 bytes a frame.
      frameBytes = static_cast<std::uint16_t>(channels * bits / 8);
    } else if (id == "data") {
      // Once a format is accepted, frameBytes is at least 1, which the remainder below relies on.
      if (!sound)
        return "has its sound before its format header";
      const auto offset = static_cast<std::uintmax_t>(start);
      if (length < frameBytes || offset + frameBytes > size)
        return "holds no sound";
      sound->dataOffset = offset;
      // The declared length may run past the end of the file, so it is cut to what is there. A
      // partial last frame is dropped: 10 bytes in frames of 4 leave 8.
      const std::uintmax_t bytes = std::min<std::uintmax_t>(length, size - offset);
      sound->dataBytes = bytes - bytes % frameBytes;
      return *sound;
    }
    // Chunks are padded to an even length.
    in.seekg(start + length + (length & 1));
  }
  return "holds no sound";
}

std::optional<std::string> wavProblem(const std::filesystem::path& path) {
  auto headers = readWavHeaders(path);
  if (auto* problem = std::get_if<std::string>(&headers))
    return std::move(*problem);
  return std::nullopt;
}

}  // namespace korvelin
