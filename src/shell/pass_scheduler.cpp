// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pass_scheduler.h"

#include <algorithm>
#include <cmath>

namespace korvelin {

PassScheduler::PassScheduler(frmMorvane& game, std::uint64_t countsPerSecond, const Clock& clock)
    : game_(game), countsPerNs_(static_cast<double>(countsPerSecond) / 1e9), clock_(clock) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { wake(); });
}

void PassScheduler::sync() {
  const Pacer& pacer = game_.pacer();
  // Start and Restart set the count back to 0: counting starts afresh from now.
  const bool restarted = pacer.running() && pacer.starts() != lastStarts_;
  if (restarted) {
    lastNs_ = clock_.nowNs();
    owed_ = 0;
  } else if (holds_ == 0 && pacer.running()) {
    // The time since the last pass counts: a key between two passes must not put off the
    // next one by a whole interval.
    accrue();
  }
  remember();
  schedule();
}

void PassScheduler::hold() {
  if (holds_++ == 0) {
    accrue();
    timer_.stop();
  }
}

void PassScheduler::resume() {
  if (holds_ == 0 || --holds_ > 0)
    return;
  lastNs_ = clock_.nowNs();
  sync();
}

std::int64_t PassScheduler::passIntervalNs() const {
  return std::llround(static_cast<double>(game_.pacer().countsPerPass()) / countsPerNs_);
}

void PassScheduler::wake(std::int64_t leadNs) {
  if (holds_ > 0 || !game_.pacer().running())
    return;
  accrue();
  // A wake-up that follows a pass closely, as in the same turn of the event loop, brings none:
  // one pass per wake-up, and never more than one pass ahead, however slow the screen.
  if (leadNs > 0 && lastNs_ - lastPassNs_ < passIntervalNs() / 10)
    return;
  leadNs = std::min(leadNs, passIntervalNs());
  const auto needed = static_cast<double>(game_.pacer().countsUntilNextPass());
  const bool due = owed_ + static_cast<double>(leadNs) * countsPerNs_ >= needed;
  // A wake-up shared with something else only ever brings a pass, never a part of one.
  if (!due && leadNs > 0)
    return;
  if (due && gate_) {
    if (!gate_()) {
      timer_.start(0);
      return;
    }
    // A key handed over by the gate may have opened a box or stopped the game.
    if (holds_ > 0 || !game_.pacer().running())
      return schedule();
  }
  const std::int64_t dueNs = lastNs_ + std::llround((needed - owed_) / countsPerNs_);
  // Counts taken ahead of time leave the balance below zero until they are earned.
  const double give = due ? needed : std::max(0.0, std::floor(owed_));
  owed_ -= give;
  const bool ran = game_.deliverCounts(static_cast<std::uint64_t>(give)) > 0;
  remember();
  if (ran)
    lastPassNs_ = lastNs_;
  schedule();
  // Told last, with the wake-up's own work done: whoever follows the pass (the window, a
  // replay's next inputs) may sync the scheduler or open a box without coming back into it.
  if (ran)
    emit passed(dueNs);
}

void PassScheduler::accrue() {
  const std::int64_t now = clock_.nowNs();
  owed_ += static_cast<double>(now - lastNs_) * countsPerNs_;
  lastNs_ = now;
  const double cap = static_cast<double>(kCatchUpPasses * game_.pacer().countsPerPass());
  owed_ = std::min(owed_, cap);
}

void PassScheduler::schedule() {
  if (holds_ > 0 || !game_.pacer().running()) {
    timer_.stop();
    return;
  }
  const double missing = static_cast<double>(game_.pacer().countsUntilNextPass()) - owed_;
  const double ms = missing <= 0 ? 0 : std::ceil(missing / countsPerNs_ / 1e6);
  timer_.start(static_cast<int>(std::min(ms, 1e9)));
}

void PassScheduler::remember() {
  lastStarts_ = game_.pacer().starts();
}

}  // namespace korvelin
