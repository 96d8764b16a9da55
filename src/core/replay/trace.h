// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace korvelin {

class frmMorvane;

// One JSON line of the game's state after a pass; `sounds` are the paths requested in it.
std::string traceLine(const frmMorvane& frm, const std::vector<std::string>& sounds);

}  // namespace korvelin
