// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "replay/input_event.h"

namespace korvelin {

// A replay file is UTF-8 text, one event a line, fields separated by blanks:
//   level sha256:9f86...0f08 /home/ann/levels/try   (only for a game played with --play-level)
//   12 keydown 38
//   40 menu mnuSnelheid ja
//   end 900            (the last line: the passes run in all)
// A line that starts with # is a comment. The level line, at most one, comes before the first
// event: it is a keyword and no comment, so that a reader that does not know it refuses the
// file rather than replay the game on the series' levels. A file without the end line is a
// recording that was cut short; it is read up to its last whole event. What a crash or a power
// cut leaves at the end of one (half a line, a run of NUL bytes) is its last line, which has no
// line end: when that line cannot be read it is left out, unless it is the level line.
struct ReplayParse {
  std::optional<Replay> replay;
  bool cutShort = false;  // the file had no end line
  int line = 0;           // where the first error lies; 0 for the file as a whole
  std::string error;      // empty when the file was read whole
  // The unfinished last line of a recording cut short that was left out: its number and its
  // length in bytes (0: none).
  int droppedLine = 0;
  std::size_t droppedBytes = 0;
};

// More passes than any game can run: a count beyond this is a faulty file, not a long game.
inline constexpr std::uint64_t kMaxReplayPasses = std::uint64_t{1} << 31;

ReplayParse parseReplay(std::istream& in);
ReplayParse readReplayFile(const std::filesystem::path& path);

// The header line every recording starts with.
inline constexpr std::string_view kReplayHeader = "# Korvelin replay\n";
std::string formatLevelLine(const PlayedLevel& level);
std::string formatEvent(const InputEvent& event);
std::string formatEnd(std::uint64_t passes);
std::string formatReplay(const Replay& replay);

}  // namespace korvelin
