// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvelin {

// Sprites hold single-precision twips, so every sum a test compares, and every position
// stored, is rounded to single precision first.
inline float single(double value) {
  return static_cast<float>(value);
}

}  // namespace korvelin
