// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace korvelin {

// Room for the longest shortest form of a double, such as -2.2250738585072014e-308.
using NumberText = std::array<char, 32>;

// The shortest text that reads back to the same value in its own type, written into `text`.
template <typename Number>
std::string_view shortestText(Number value, NumberText& text) {
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), static_cast<std::size_t>(end - text.data())};
}

template <typename Number>
std::string shortestText(Number value) {
  NumberText text;
  return std::string(shortestText(value, text));
}

}  // namespace korvelin
