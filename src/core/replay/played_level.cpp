// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/played_level.h"

#include "text/escape.h"

namespace korvelin {

namespace {

// Turns file names and digests into text for a replay file and back. fileNameField copies what can
// stand in one word and escapes the other bytes, asking utf8Length about those from 0x80 up;
// fileNameFromField undoes the escapes. Both readers use hexDigit and return nothing at the first
// malformed digit, so a caller gets no partial result.
std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return std::nullopt;
}

// How many bytes the UTF-8 character at `at` takes; 0 when the byte there starts none. C1
// control characters count as none: a terminal may act on them.
std::size_t utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
    least = 0xa0;  // past the C1 controls
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
    least = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  // Checked before the loop, as byte() does not check its index.
  if (at + length > text.size())
    return 0;
  for (std::size_t i = at + 1; i < at + length; ++i) {
    if ((byte(i) & 0xc0) != 0x80)
      return 0;
    code = (code << 6) | (byte(i) & 0x3f);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // A value below least is a C1 control or was written with more bytes than it needs, such as e0
  // 80 80 for 0.
  return code >= least && code <= 0x10ffff && !surrogate ? length : 0;
}

}  // namespace

std::string fileNameField(const std::filesystem::path& file) {
  const std::string& name = file.native();
  std::string field;
  field.reserve(name.size());
  std::size_t at = 0;
  while (at < name.size()) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte > 0x20 && byte < 0x7f && byte != '\\') {
      field += name[at++];
    } else if (const std::size_t length = byte >= 0x80 ? utf8Length(name, at) : 0; length > 0) {
      field.append(name, at, length);
      at += length;
    } else {
      // Only this byte is escaped and the next is looked at afresh, so a broken character does not
      // swallow a valid one after it. The name "a b" becomes a\x20b.
      field += "\\x";
      appendHex(field, byte);
      ++at;
    }
  }
  return field;
}

std::optional<std::string> fileNameFromField(std::string_view field) {
  std::string name;
  name.reserve(field.size());
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] != '\\') {
      name += field[at];
      continue;
    }
    // Both digits must lie inside the field: one that ends in \x2 gives nothing.
    const bool escape = at + 3 < field.size() && field[at + 1] == 'x';
    const std::optional<int> high = escape ? hexDigit(field[at + 2]) : std::nullopt;
    const std::optional<int> low = high ? hexDigit(field[at + 3]) : std::nullopt;
    if (!low)
      return std::nullopt;
    name += static_cast<char>(*high * 16 + *low);
    // The loop's own ++at takes the fourth character of the escape.
    at += 3;
  }
  return name;
}

std::string digestText(const Sha256Digest& digest) {
  std::string text;
  for (const std::uint8_t byte : digest) appendHex(text, byte);
  return text;
}

std::optional<Sha256Digest> digestFromText(std::string_view text) {
  Sha256Digest digest{};
  // With the length fixed at 64, the index 2 * i + 1 below stays inside the text.
  if (text.size() != digest.size() * 2)
    return std::nullopt;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    const std::optional<int> high = hexDigit(text[2 * i]);
    const std::optional<int> low = hexDigit(text[2 * i + 1]);
    if (!high || !low)
      return std::nullopt;
    digest[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return digest;
}

}  // namespace korvelin
