// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace korvelin {

// Ten seconds of the game's effects would fit many times over; a file beyond this is not an
// effect, and the audio layer would hold all of it in memory.
constexpr std::uintmax_t kLargestSoundFile = 8 * 1024 * 1024;

// Why the audio layer could not play the file (not a WAV, a sample format it cannot decode,
// no sound data, too large); empty when it can. Reads the file's headers only.
std::optional<std::string> wavProblem(const std::filesystem::path& path);

}  // namespace korvelin
