// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvelin {

// Paces the game by counting: an accumulator rises by `step` per count and a pass falls due
// each time it reaches 100. The front end feeds it counts at a fixed rate.
class Pacer {
 public:
  static constexpr double kStartStep = 0.001;
  static constexpr double kRestartStep = 0.0001;

  // Counts the double-precision accumulator takes from 0 to reach 100.
  static std::uint64_t countsPerPass(double step);

  void start(double step);
  void stop() { running_ = false; }
  bool running() const { return running_; }
  // Goes up at every start, so a caller can tell that counting began afresh.
  std::uint64_t starts() const { return starts_; }
  std::uint64_t countsPerPass() const { return countsPerPass_; }
  std::uint64_t countsUntilNextPass() const { return countsPerPass_ - counted_; }

  // Takes up to `counts` counts, stopping at the next pass; true when that pass is due.
  // `taken` tells how many counts were used.
  bool feed(std::uint64_t counts, std::uint64_t& taken);

 private:
  bool running_ = false;
  std::uint64_t starts_ = 0;
  std::uint64_t countsPerPass_ = 0;
  std::uint64_t counted_ = 0;
};

}  // namespace korvelin
