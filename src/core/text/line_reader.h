// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// What the game's text files share: level files and replays are written by hand as often as by
// a program, so both take a UTF-8 byte-order mark, blanks around their values and either line
// end.
namespace korvelin {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Spaces and tabs; nothing else counts as a blank in the game's files.
inline bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The fields of a line, split at runs of blanks; blanks before and after are no field.
std::vector<std::string_view> splitAtBlanks(std::string_view line);

// Reads a file line by line in fixed chunks, keeping at most the start of each line, so that a
// huge line cannot fill the memory. Lines come without their LF or CR LF, the first without a
// byte-order mark.
class LineReader {
 public:
  LineReader(std::istream& in, std::size_t maxLineLength) : in_(in), maxLength_(maxLineLength) {}

  // False at the end of the file. A line longer than the most kept is cut there, and
  // `tooLong` says so.
  bool next(std::string& line, bool& tooLong);
  // Whether the line `next` gave last ended with a line end; only the file's last line can
  // lack one. And how many bytes it took in the file, whatever was kept of it.
  bool lineEnded() const { return ended_; }
  std::size_t lineBytes() const { return bytes_; }

 private:
  bool fill();
  bool nextRaw(std::string& line, bool& tooLong);

  std::istream& in_;
  std::size_t maxLength_;
  std::array<char, 64 * 1024> buffer_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  bool first_ = true;
  bool ended_ = false;
  std::size_t bytes_ = 0;
};

}  // namespace korvelin
