// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <cstdint>

namespace korvelin {

// Monotonic time in nanoseconds; tests put a clock of their own in its place.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowNs() const = 0;
};

class SteadyClock : public Clock {
 public:
  SteadyClock() { timer_.start(); }
  std::int64_t nowNs() const override { return timer_.nsecsElapsed(); }

 private:
  QElapsedTimer timer_;
};

}  // namespace korvelin
