// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/replay_file.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace korvelin {

namespace {

// Turns replay text into a Replay and back. parseReplay takes the text line by line, cuts each
// line at its blanks and has parseEvent fill in the event; it stops at the first error and gives
// its line number. Pass counts may repeat but not go back, and the end line may not lie before the
// last event. formatReplay writes the same form through formatEvent. Each blank separates, so two
// in a row make an empty field, which counts towards the number of fields.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(' ', from)) != std::string_view::npos; from = at + 1) {
    fields.push_back(line.substr(from, at - from));
  }
  fields.push_back(line.substr(from));
  return fields;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be a number: "12x" stops before the end and is refused, as is a value
  // too large for Number. The minus sign is checked apart because from_chars accepts it for signed
  // types.
  if (text.empty() || text.front() == '-' || stop != end || error != std::errc{})
    return {};
  return value;
}

// Reads one event line; returns the reason it is refused, or empty.
std::string parseEvent(const std::vector<std::string_view>& fields, InputEvent& event) {
  // splitFields gives at least one field, so the first can be read before the count is checked.
  const auto pass = parseNumber<std::uint64_t>(fields[0]);
  if (!pass)
    return "the pass count \"" + std::string(fields[0]) + "\" is no whole number";
  event.pass = *pass;
  if (fields.size() < 3)
    return "an event needs a pass count, a kind and a value";
  const std::string_view kind = fields[1];
  const std::string_view value = fields[2];
  if (kind == "keydown" || kind == "keyup") {
    if (fields.size() != 3)
      return "a key event has three fields";
    event.kind = kind == "keydown" ? InputKind::KeyDown : InputKind::KeyUp;
    const auto code = parseNumber<std::int16_t>(value);
    if (!code || !isGameKey(*code)) {
      return "\"" + std::string(value) + "\" is not a key code of the game";
    }
    event.code = *code;
    return {};
  }
  if (kind == "menu") {
    event.kind = InputKind::Menu;
    const auto id = menuIdByName(value);
    if (!id || !isMenuCommand(*id)) {
      return "\"" + std::string(value) + "\" is not a menu command of the game";
    }
    event.menu = *id;
    // Only this command carries a fourth field, so "40 menu mnuSnelheid ja" is read with `yes`
    // set, and the same line without an answer is refused.
    if (*id == MenuId::mnuSnelheid) {
      if (fields.size() != 4 || (fields[3] != "ja" && fields[3] != "nee")) {
        return "menu mnuSnelheid takes the answer ja or nee";
      }
      event.yes = fields[3] == "ja";
    } else if (fields.size() != 3) {
      return "a menu event has three fields";
    }
    return {};
  }
  return "unknown event \"" + std::string(kind) + "\"";
}

}  // namespace

ReplayParse parseReplay(std::istream& in) {
  Replay replay;
  bool ended = false;
  int lineNumber = 0;
  // The line number is captured by reference, so an error names the line reached when refuse is
  // called.
  const auto refuse = [&lineNumber](std::string error) {
    return ReplayParse{std::nullopt, lineNumber, std::move(error)};
  };
  for (std::string text; std::getline(in, text);) {
    ++lineNumber;
    // readReplayFile opens the file as binary, so a CR LF line end leaves a CR that would
    // otherwise stick to the last field.
    if (!text.empty() && text.back() == '\r')
      text.pop_back();
    if (text.empty() || text.front() == '#')
      continue;
    // Empty lines and comments were skipped above, so they may still follow the end line.
    if (ended)
      return refuse("nothing may follow the end line");
    // The fields are views into `text` and hold only until the next line is read; parseEvent
    // copies what it keeps.
    const std::vector<std::string_view> fields = splitFields(text);
    const std::uint64_t lastPass = replay.events.empty() ? 0 : replay.events.back().pass;
    if (fields[0] == "end") {
      const auto end = fields.size() == 2 ? parseNumber<std::uint64_t>(fields[1]) : std::nullopt;
      if (!end)
        return refuse("the end line is \"end\" and a whole number of passes");
      if (*end < lastPass)
        return refuse("the end comes before the last event");
      replay.end = *end;
      ended = true;
      continue;
    }
    InputEvent event;
    if (std::string error = parseEvent(fields, event); !error.empty())
      return refuse(error);
    if (event.pass < lastPass)
      return refuse("the pass counts go back");
    replay.events.push_back(event);
  }
  // A read failure ends the loop just as the end of the file does. It is checked first, or it
  // would be reported as a missing end line.
  if (in.bad())
    return {std::nullopt, 0, "the file cannot be read"};
  if (!ended)
    return {std::nullopt, lineNumber, "the file has no end line"};
  return {std::move(replay), 0, {}};
}

ReplayParse readReplayFile(const std::filesystem::path& path) {
  std::error_code error;
  // With the error code passed in, a failed lookup gives false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    return {std::nullopt, 0, "no replay file at " + path.string()};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return {std::nullopt, 0, "the file cannot be read"};
  return parseReplay(in);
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
      // parseEvent demands an answer for this command and refuses one for the others.
      if (event.menu == MenuId::mnuSnelheid)
        line += event.yes ? " ja" : " nee";
      return line;
  }
  return line;
}

std::string formatReplay(const Replay& replay) {
  std::ostringstream out;
  out << "# Korvelin replay\n";
  for (const InputEvent& event : replay.events) out << formatEvent(event) << '\n';
  out << "end " << replay.end << '\n';
  return out.str();
}

}  // namespace korvelin
