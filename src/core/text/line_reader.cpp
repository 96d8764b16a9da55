// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/line_reader.h"

#include <algorithm>
#include <cstring>

namespace korvelin {

// Cuts text into lines and lines into fields. LineReader::next takes a raw line from nextRaw,
// which refills the buffer through fill as needed, and then strips the byte-order mark and the CR.
// The fields of splitAtBlanks are views into the line, so they hold only while its text is
// unchanged.
std::vector<std::string_view> splitAtBlanks(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    if (isBlank(line[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && !isBlank(line[end])) ++end;
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

bool LineReader::next(std::string& line, bool& tooLong) {
  if (!nextRaw(line, tooLong))
    return false;
  if (first_ && std::string_view(line).starts_with(kByteOrderMark))
    line.erase(0, kByteOrderMark.size());
  first_ = false;
  // In a cut line the last byte kept is not the line's end, so a CR there stays.
  if (!tooLong && line.ends_with('\r'))
    line.pop_back();
  return true;
}

bool LineReader::nextRaw(std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  ended_ = false;
  bytes_ = 0;
  bool any = false;
  // A line may span several chunks. What exceeds the room is still consumed, so the next call
  // starts at the next line.
  while (at_ < size_ || fill()) {
    any = true;
    const char* from = buffer_.data() + at_;
    const auto* newline = static_cast<const char*>(std::memchr(from, '\n', size_ - at_));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - from) : size_ - at_;
    const std::size_t room = maxLength_ - line.size();
    line.append(from, std::min(length, room));
    tooLong = tooLong || length > room;
    at_ += length;
    bytes_ += length;
    if (newline) {
      ++at_;
      ++bytes_;
      ended_ = true;
      break;
    }
  }
  return any;
}

bool LineReader::fill() {
  in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  // The last chunk is usually short and fails the stream, but gcount still tells how much of it
  // arrived.
  size_ = static_cast<std::size_t>(in_.gcount());
  at_ = 0;
  return size_ > 0;
}

}  // namespace korvelin
