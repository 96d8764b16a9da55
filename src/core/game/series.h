// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvelin {

// A run offers three series of three levels each, "Reeks 1" to "Reeks 3" on the menu and the
// files morvLevel11 to morvLevel33; a cleared level moves on to the next of its series, after
// the third back to the first.
inline constexpr int kSeriesCount = 3;
inline constexpr int kLevelsPerSeries = 3;

}  // namespace korvelin
