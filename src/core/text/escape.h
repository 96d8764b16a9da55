// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvelin {

// Appends a byte as two lower-case hexadecimal digits, for the escapes of messages and JSON.
inline void appendHex(std::string& text, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  text += kHex[byte >> 4];
  text += kHex[byte & 15];
}

// A value as a message quotes it: cut to `maxLength` bytes and "...", every byte that is not
// printable ASCII written as \xNN, and a backslash before each character of `escaped` (the
// quote around it, and the backslash). A NUL, a line end or a stray byte can be seen, and the
// message stays one line, however long or strange the value.
inline std::string visibleText(std::string_view value, std::size_t maxLength,
                               std::string_view escaped) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i == maxLength) {
      text += "...";
      break;
    }
    const auto byte = static_cast<unsigned char>(value[i]);
    if (byte < 0x20 || byte >= 0x7f) {
      text += "\\x";
      appendHex(text, byte);
      continue;
    }
    if (escaped.find(static_cast<char>(byte)) != std::string_view::npos)
      text += '\\';
    text += static_cast<char>(byte);
  }
  return text;
}

}  // namespace korvelin
