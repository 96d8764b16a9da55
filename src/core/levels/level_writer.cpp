// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_writer.h"

#include <charconv>
#include <cmath>

#include "text/number_text.h"

namespace korvelin {

namespace {

// Whole numbers up to this size are written out in full; beyond it an exponent is shorter
// and kinder to the reader.
constexpr double kLargestWrittenInFull = 1e15;

double readBack(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The reader parses every value as a double and narrows Top and Left to float; a float's
// own shortest text could in rare cases round differently that way, so it is checked.
std::string_view writeFloat(float value, NumberText& text) {
  if (std::trunc(value) == value && std::fabs(value) < kLargestWrittenInFull) {
    return shortestText(static_cast<long long>(value), text);
  }
  const std::string_view candidate = shortestText(value, text);
  if (static_cast<float>(readBack(candidate)) == value)
    return candidate;
  return shortestText(double{value}, text);
}

std::string_view writeDouble(double value, NumberText& text) {
  if (std::trunc(value) == value && std::fabs(value) < kLargestWrittenInFull) {
    return shortestText(static_cast<long long>(value), text);
  }
  return shortestText(value, text);
}

}  // namespace

std::string formatLevel(std::span<const BrickRecord> bricks) {
  std::string out;
  out.reserve(bricks.size() * 16);
  NumberText text;
  for (const BrickRecord& brick : bricks) {
    out += writeFloat(brick.Top, text);
    out += ',';
    out += writeFloat(brick.Left, text);
    out += ',';
    out += writeDouble(brick.code, text);
    out += "\r\n";
  }
  return out;
}

}  // namespace korvelin
