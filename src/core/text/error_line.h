// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace korvelin {

// Writes one line to standard error in the program's name: "korvelin: text". Every message
// the programs give outside their windows takes this form, so a script can tell whose it is.
void printErrorLine(std::string_view text, std::string_view program = "korvelin");

}  // namespace korvelin
