// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pace_report.h"

#include <time.h>

#include <cstdio>

namespace korvelin {

PaceReport::PaceReport(const frmMorvane& game, const Clock& clock) : game_(game), clock_(clock) {
  timer_.setTimerType(Qt::PreciseTimer);
  // The pass count is a running total, so the passes of one second are the difference between two
  // successive lines. Frame intervals are handed out once and then dropped.
  connect(&timer_, &QTimer::timeout, this, [this] {
    print("passes", game_.passesRun());
    printFrames();
  });
  timer_.start(1000);
}

void PaceReport::introShown() {
  print("intro-shown", 0);
}

void PaceReport::soundAsked() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Seconds and nanoseconds join into one number: 12 s and 5 ns give 12000000005. print() appends
  // the reading of `clock_`, so the line pairs both clocks.
  print("sound-asked", static_cast<unsigned long long>(now.tv_sec) * 1'000'000'000ULL +
                           static_cast<unsigned long long>(now.tv_nsec));
}

void PaceReport::frameShown(std::int64_t sinceLastNs, std::int64_t periodNs) {
  framePeriodNs_ = periodNs;
  if (sinceLastNs > 0)
    frameIntervalsNs_.push_back(sinceLastNs);
}

void PaceReport::printFrames() {
  if (frameIntervalsNs_.empty())
    return;
  // The refresh period leads the line, before the intervals. Division drops the fraction: 16666667
  // ns prints as 16666.
  std::printf("frame-intervals-us %lld", static_cast<long long>(framePeriodNs_ / 1000));
  for (const std::int64_t ns : frameIntervalsNs_)
    std::printf(" %lld", static_cast<long long>(ns / 1000));
  std::printf("\n");
  // Output to a pipe is buffered in blocks; flushing lets a reader have the line at once.
  std::fflush(stdout);
  frameIntervalsNs_.clear();
}

void PaceReport::print(const char* what, unsigned long long value) {
  std::printf("%s %llu %lld\n", what, value, static_cast<long long>(clock_.nowNs()));
  std::fflush(stdout);
}

}  // namespace korvelin
