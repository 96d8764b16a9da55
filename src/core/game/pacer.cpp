// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pacer.h"

#include <algorithm>

namespace korvelin {

namespace {

// The accumulator goes back to 0 after every pass, so every pass takes the same count; running
// the additions once gives it exactly, rounding included.
std::uint64_t countAdditions(double step) {
  double accumulator = 0;
  std::uint64_t counts = 0;
  do {
    accumulator += step;
    ++counts;
  } while (accumulator < 100);
  return counts;
}

}  // namespace

std::uint64_t Pacer::countsPerPass(double step) {
  // A million additions for Restart's step: the game's two steps are counted once, as a replay
  // may begin a game millions of times.
  static const std::uint64_t startCounts = countAdditions(kStartStep);
  static const std::uint64_t restartCounts = countAdditions(kRestartStep);
  if (step == kStartStep)
    return startCounts;
  if (step == kRestartStep)
    return restartCounts;
  return countAdditions(step);
}

void Pacer::start(double step) {
  running_ = true;
  ++starts_;
  countsPerPass_ = countsPerPass(step);
  counted_ = 0;
}

bool Pacer::feed(std::uint64_t counts, std::uint64_t& taken) {
  taken = 0;
  if (!running_)
    return false;
  taken = std::min(counts, countsUntilNextPass());
  counted_ += taken;
  if (counted_ < countsPerPass_)
    return false;
  counted_ = 0;
  return true;
}

}  // namespace korvelin
