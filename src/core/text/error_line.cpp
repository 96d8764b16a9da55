// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/error_line.h"

#include <cstdio>
#include <string>

namespace korvelin {

void printErrorLine(std::string_view text, std::string_view program) {
  // Built whole first, so that the line reaches the terminal in one write.
  std::string line;
  line.reserve(program.size() + text.size() + 3);
  line.append(program).append(": ").append(text).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace korvelin
