// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvelin {

// Writes one line to standard error in the program's name.
void warnOnStandardError(const std::string& text);

}  // namespace korvelin
