// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wav_check.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

namespace korvelin {

namespace {

std::uint32_t little32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
}

std::uint16_t little16(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// The sample formats the audio layer decodes: integer PCM of 8, 16 or 32 bits, 32-bit float.
bool decodable(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
               std::uint16_t bits) {
  constexpr std::uint16_t kPcm = 1;
  constexpr std::uint16_t kFloat = 3;
  const bool samples = (format == kPcm && (bits == 8 || bits == 16 || bits == 32)) ||
                       (format == kFloat && bits == 32);
  return samples && channels >= 1 && channels <= 2 && rate > 0 && rate <= 192'000;
}

}  // namespace

std::optional<std::string> wavProblem(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    return "cannot be read";
  if (size > kLargestSoundFile)
    return "is larger than " + std::to_string(kLargestSoundFile / (1024 * 1024)) + " MiB";
  std::ifstream in(path, std::ios::binary);
  std::array<char, 12> riff{};
  if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
      std::string_view(riff.data() + 8, 4) != "WAVE") {
    return "is not a WAV file";
  }
  bool formatSeen = false;
  std::uint16_t frameBytes = 0;
  std::array<char, 8> chunk{};
  while (in.read(chunk.data(), chunk.size())) {
    const std::string_view id(chunk.data(), 4);
    const std::uint32_t length = little32(chunk.data() + 4);
    const std::streamoff start = in.tellg();
    if (id == "fmt ") {
      std::array<char, 16> format{};
      if (length < format.size() || !in.read(format.data(), format.size()))
        return "has a broken format header";
      const std::uint16_t channels = little16(format.data() + 2);
      const std::uint16_t bits = little16(format.data() + 14);
      if (!decodable(little16(format.data()), channels, little32(format.data() + 4), bits))
        return "holds sound in a format the game cannot play";
      formatSeen = true;
      frameBytes = static_cast<std::uint16_t>(channels * bits / 8);
    } else if (id == "data") {
      if (!formatSeen)
        return "has its sound before its format header";
      if (length < frameBytes || static_cast<std::uintmax_t>(start) + frameBytes > size)
        return "holds no sound";
      return std::nullopt;
    }
    // Chunks are padded to an even length.
    in.seekg(start + length + (length & 1));
  }
  return "holds no sound";
}

}  // namespace korvelin
