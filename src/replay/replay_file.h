// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>

#include "replay/input_event.h"

namespace korvelin {

// A replay file is UTF-8 text, one event a line, fields separated by one blank:
//   12 keydown 38
//   40 menu mnuSnelheid ja
//   end 900            (the last line: the passes run in all)
// A line that starts with # is a comment.
struct ReplayParse {
  std::optional<Replay> replay;
  int line = 0;       // where the first error lies; 0 for the file as a whole
  std::string error;  // empty when the file was read whole
};

ReplayParse parseReplay(std::istream& in);
ReplayParse readReplayFile(const std::filesystem::path& path);

std::string formatEvent(const InputEvent& event);
std::string formatReplay(const Replay& replay);

}  // namespace korvelin
