// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pace_report.h"

#include <cstdio>

namespace korvelin {

// Each timeout of the one-second timer prints the game's running total, not the passes of that
// second; the game and clock are held by reference and must outlive the report.
PaceReport::PaceReport(const frmMorvane& game, const Clock& clock) : game_(game), clock_(clock) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { print("passes", game_.passesRun()); });
  timer_.start(1000);
}

void PaceReport::introShown() {
  print("intro-shown", 0);
}

void PaceReport::print(const char* what, unsigned long long value) {
  std::printf("%s %llu %lld\n", what, value, static_cast<long long>(clock_.nowNs()));
  // Output to a pipe is buffered in blocks, so each line is pushed out at once.
  std::fflush(stdout);
}

}  // namespace korvelin
