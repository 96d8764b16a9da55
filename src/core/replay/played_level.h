// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The one level a game was played on with --play-level, as its recording names it: the file by
// its absolute name, and the SHA-256 digest of its content, by which a replay knows that the
// file is still the one that was played.
struct PlayedLevel {
  std::filesystem::path file;
  Sha256Digest digest{};

  bool operator==(const PlayedLevel&) const = default;
};

// The longest name a level line holds: the longest absolute name the system can open.
inline constexpr std::size_t kMaxLevelNameBytes = 4095;

// A file name as one field of a replay file. A name is any bytes but NUL, a replay file is
// UTF-8 text whose fields are split at blanks: a blank, a backslash, a control character and
// every byte that is not part of a UTF-8 character are written as \xNN, so that the field is
// one word of text and reads back as the very bytes of the name. Messages show names so too,
// which keeps them to one line.
std::string fileNameField(const std::filesystem::path& file);
// The bytes of a name written so; nothing when a backslash starts no \xNN.
std::optional<std::string> fileNameFromField(std::string_view field);

// The digest as 64 lower-case hexadecimal digits, and back (either case).
std::string digestText(const Sha256Digest& digest);
std::optional<Sha256Digest> digestFromText(std::string_view text);

}  // namespace korvelin
