// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/replay_file.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "text/escape.h"
#include "text/file_problem.h"
#include "text/line_reader.h"

namespace korvelin {

namespace {

// No honest event line comes near this; a longer one is refused rather than held in memory
// whole.
constexpr std::size_t kMaxLineLength = 256;
constexpr std::string_view kLevelKeyword = "level";
constexpr std::string_view kDigestPrefix = "sha256:";
// The level line names a file: the longest name the system can open, with every byte escaped.
constexpr std::size_t kMaxLevelLineLength = kLevelKeyword.size() + 1 + kDigestPrefix.size() +
                                            2 * sizeof(Sha256Digest) + 1 + 4 * kMaxLevelNameBytes;
// An error message shows this much of a faulty value, so a huge one cannot flood the terminal.
constexpr std::size_t kMaxQuotedLength = 40;

// A value as an error message shows it: quoted, cut short, and with every byte that is not
// printable ASCII written as \xNN, so a NUL, a control character or a stray byte-order mark
// can be seen.
std::string quotedValue(std::string_view value) {
  return '"' + visibleText(value, kMaxQuotedLength, "\"\\") + '"';
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || text.front() == '-' || stop != end || error != std::errc{})
    return {};
  return value;
}

// A pass count, or the reason it is refused.
std::string parsePasses(std::string_view text, std::string_view what, std::uint64_t& passes) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || stop != end ||
      (error != std::errc{} && error != std::errc::result_out_of_range))
    return std::string(what) + " " + quotedValue(text) + " is no whole number";
  if (error == std::errc::result_out_of_range || value > kMaxReplayPasses) {
    return std::string(what) + " " + quotedValue(text) + " is more than the " +
           std::to_string(kMaxReplayPasses) + " passes a game can run";
  }
  passes = value;
  return {};
}

// Reads one event line; returns the reason it is refused, or empty.
std::string parseEvent(const std::vector<std::string_view>& fields, InputEvent& event) {
  if (std::string error = parsePasses(fields[0], "the pass count", event.pass); !error.empty())
    return error;
  if (fields.size() < 3)
    return "an event needs a pass count, a kind and a value";
  const std::string_view kind = fields[1];
  const std::string_view value = fields[2];
  if (kind == "keydown" || kind == "keyup") {
    if (fields.size() != 3)
      return "a key event has three fields";
    event.kind = kind == "keydown" ? InputKind::KeyDown : InputKind::KeyUp;
    const auto code = parseNumber<std::int16_t>(value);
    if (!code || !isGameKey(*code))
      return quotedValue(value) + " is not a key code of the game";
    event.code = *code;
    return {};
  }
  if (kind == "menu") {
    event.kind = InputKind::Menu;
    const auto id = menuIdByName(value);
    if (!id || !isMenuCommand(*id))
      return quotedValue(value) + " is not a menu command of the game";
    event.menu = *id;
    if (*id == MenuId::mnuSnelheid) {
      if (fields.size() != 4 || (fields[3] != "ja" && fields[3] != "nee"))
        return "menu mnuSnelheid takes the answer ja or nee";
      event.yes = fields[3] == "ja";
    } else if (fields.size() != 3) {
      return "a menu event has three fields";
    }
    return {};
  }
  return "unknown event " + quotedValue(kind);
}

// Reads the level line; returns the reason it is refused, or empty.
std::string parseLevel(const std::vector<std::string_view>& fields, Replay& replay) {
  if (replay.level)
    return "the level line comes twice";
  if (!replay.events.empty())
    return "the level line must come before the first event";
  if (fields.size() != 3)
    return "the level line is \"level\", the level file's digest and its name";
  const std::string_view digest = fields[1];
  const auto digestValue = digest.starts_with(kDigestPrefix)
                               ? digestFromText(digest.substr(kDigestPrefix.size()))
                               : std::nullopt;
  if (!digestValue) {
    return "the level's digest " + quotedValue(digest) +
           " is not \"sha256:\" and 64 hexadecimal digits";
  }
  const std::string_view field = fields[2];
  const std::optional<std::string> name = fileNameFromField(field);
  const std::string what = "the level's file name " + quotedValue(field);
  if (!name)
    return what + " has a backslash that is not \\xNN";
  if (!name->starts_with('/'))
    return what + " is not absolute";
  if (name->find('\0') != std::string::npos)
    return what + " holds a NUL byte";
  if (name->size() > kMaxLevelNameBytes)
    return what + " is longer than " + std::to_string(kMaxLevelNameBytes) + " bytes";
  replay.level = PlayedLevel{*name, *digestValue};
  return {};
}

// Takes one line that is no comment into the replay; returns the reason it is refused, or empty.
std::string readLine(const std::vector<std::string_view>& fields, bool tooLong,
                     const std::string& line, bool& ended, Replay& replay) {
  const bool level = fields[0] == kLevelKeyword;
  const std::size_t longest = level ? kMaxLevelLineLength : kMaxLineLength;
  if (tooLong || line.size() > longest) {
    return "the line is longer than " + std::to_string(longest) +
           " characters: " + quotedValue(line);
  }
  if (ended)
    return "nothing may come after the end line";
  if (level)
    return parseLevel(fields, replay);
  if (fields[0] == "end") {
    if (fields.size() != 2)
      return "the end line is \"end\" and a whole number of passes";
    if (std::string error = parsePasses(fields[1], "the end count", replay.end); !error.empty())
      return error;
    if (replay.end < replay.events.lastPass())
      return "the end comes before the last event";
    ended = true;
    return {};
  }
  InputEvent event;
  if (std::string error = parseEvent(fields, event); !error.empty())
    return error;
  if (event.pass < replay.events.lastPass())
    return "the pass counts go back";
  replay.events.push_back(event);
  return {};
}

}  // namespace

ReplayParse parseReplay(std::istream& in) {
  Replay replay;
  bool ended = false;
  int lineNumber = 0;
  const auto refuse = [&lineNumber](std::string error) {
    return ReplayParse{std::nullopt, false, lineNumber, std::move(error)};
  };
  LineReader lines(in, kMaxLevelLineLength);
  std::string line;
  bool tooLong = false;
  int droppedLine = 0;
  std::size_t droppedBytes = 0;
  while (lines.next(line, tooLong)) {
    ++lineNumber;
    const std::vector<std::string_view> fields = splitAtBlanks(line);
    if (fields.empty() || fields[0].starts_with('#'))
      continue;
    // The level line is written with the header, before any input: without its line end it
    // was cut off, and a replay without it would play other levels.
    if (fields[0] == kLevelKeyword && !lines.lineEnded())
      return refuse("the level line is cut short");
    std::string error = readLine(fields, tooLong, line, ended, replay);
    if (error.empty())
      continue;
    // Only the last line lacks a line end; in a recording cut short it is where writing stopped.
    if (ended || lines.lineEnded())
      return refuse(std::move(error));
    droppedLine = lineNumber;
    droppedBytes = lines.lineBytes();
  }
  if (in.bad())
    return {std::nullopt, false, 0, "the file cannot be read"};
  // A recording cut short ends at its last event.
  if (!ended)
    replay.end = replay.events.lastPass();
  return {std::move(replay), !ended, 0, {}, droppedLine, droppedBytes};
}

ReplayParse readReplayFile(const std::filesystem::path& path) {
  if (const auto problem = readProblem(path))
    return {std::nullopt, false, 0, "cannot read the replay file: " + *problem};
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return {std::nullopt, false, 0, "the file cannot be read"};
  return parseReplay(in);
}

std::string formatLevelLine(const PlayedLevel& level) {
  return std::string(kLevelKeyword) + " " + std::string(kDigestPrefix) + digestText(level.digest) +
         " " + fileNameField(level.file);
}

std::string formatEvent(const InputEvent& event) {
  std::string line = std::to_string(event.pass);
  switch (event.kind) {
    case InputKind::KeyDown:
      return line + " keydown " + std::to_string(event.code);
    case InputKind::KeyUp:
      return line + " keyup " + std::to_string(event.code);
    case InputKind::Menu:
      line += " menu " + std::string(menuName(event.menu));
      if (event.menu == MenuId::mnuSnelheid)
        line += event.yes ? " ja" : " nee";
      return line;
  }
  return line;
}

std::string formatEnd(std::uint64_t passes) {
  return "end " + std::to_string(passes);
}

std::string formatReplay(const Replay& replay) {
  std::ostringstream out;
  out << kReplayHeader;
  if (replay.level)
    out << formatLevelLine(*replay.level) << '\n';
  for (const InputEvent& event : replay.events) out << formatEvent(event) << '\n';
  out << formatEnd(replay.end) << '\n';
  return out.str();
}

}  // namespace korvelin
