// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

#include "levels/level_cache.h"

namespace korvelin {

// The system's real-time clock, the one file times are told by: it tells the core's level cache
// which level files are old enough to be read only once.
class SystemFileClock : public FileClock {
 public:
  std::int64_t fileTimeNow() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace korvelin
