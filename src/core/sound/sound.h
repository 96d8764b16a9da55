// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

enum class Sound { Wall, Paddle, Brick, Lost, End };

// The file in the Geluid folder that holds each effect.
std::string_view soundFile(Sound effect);

// The full path of an effect: the program folder, Geluid, the file, one separator between each.
std::string soundPath(const std::string& AppPath, Sound effect);

}  // namespace korvelin
