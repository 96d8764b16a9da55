// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <limits>

#include "game/frm_morvane.h"
#include "shell/clock.h"

namespace korvelin {

// Feeds the game's pacer counts at a fixed rate of real time. It sleeps on a precise timer
// until the next pass is due and runs one pass per wake-up, so the event loop handles keys and
// menus between every two passes. A stall or a modal box never turns into a burst of passes.
// A pass due shortly may run early in a wake-up the process has anyway (a frame): fewer
// wake-ups, and the pace over any second stays exact.
class PassScheduler : public QObject {
  Q_OBJECT

 public:
  // A stall is made up for with at most this many passes.
  static constexpr std::uint64_t kCatchUpPasses = 3;

  PassScheduler(frmMorvane& game, std::uint64_t countsPerSecond, const Clock& clock);

  // Call after anything that may have started, restarted or stopped the pacer.
  void sync();
  // A modal box is open: the game stands still until resume(), which carries on from where
  // hold() left off. Holds nest.
  void hold();
  void resume();
  bool holding() const { return holds_ > 0; }

  // Asked when a pass falls due; false puts the pass off by one turn of the event loop, so
  // that input already on its way is handled first.
  void setGate(std::function<bool()> gate) { gate_ = std::move(gate); }

  std::int64_t passIntervalNs() const;
  // Exposed so tests can wake it as the event loop would.
  QTimer& timer() { return timer_; }
  // Runs the pass that is due, if any. With a lead, another wake-up is under way: only a pass
  // falling due within `leadNs` runs, ahead of time.
  void wake(std::int64_t leadNs = 0);

 signals:
  // A pass ran; `dueNs` is the moment its counts were earned, a little ahead when run early.
  void passed(std::int64_t dueNs);

 private:
  void accrue();
  void schedule();
  void remember();

  frmMorvane& game_;
  double countsPerNs_;
  const Clock& clock_;
  QTimer timer_;
  std::int64_t lastNs_ = 0;
  std::int64_t lastPassNs_ = std::numeric_limits<std::int64_t>::min() / 2;
  double owed_ = 0;  // counts earned by elapsed time and not yet delivered
  int holds_ = 0;
  std::function<bool()> gate_;
  std::uint64_t lastStarts_ = 0;
};

}  // namespace korvelin
