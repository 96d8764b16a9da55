// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/standard_error.h"

#include <cstdio>

namespace korvelin {

void warnOnStandardError(const std::string& text) {
  std::fprintf(stderr, "korvelin: %s\n", text.c_str());
}

}  // namespace korvelin
