// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvelin {

// Appends a byte as two lower-case hexadecimal digits, for the escapes of messages and JSON.
inline void appendHex(std::string& text, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  text += kHex[byte >> 4];
  text += kHex[byte & 15];
}

}  // namespace korvelin
