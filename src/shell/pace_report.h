// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "game/frm_morvane.h"
#include "shell/clock.h"

namespace korvelin {

// Prints, for the measuring script, when the intro is first on screen and every second the
// passes run so far, each with the clock's time in nanoseconds, and the intervals between the
// frames drawn in that second, in microseconds; and when a pass asks for a sound, on the
// system's monotonic clock, which a recorder of the sound output can read as well.
class PaceReport : public QObject {
  Q_OBJECT

 public:
  PaceReport(const frmMorvane& game, const Clock& clock);
  void introShown();
  void soundAsked();
  // `sinceLastNs` as the canvas tells it, 0 for the first frame after a rest; `periodNs` the
  // screen's refresh interval.
  void frameShown(std::int64_t sinceLastNs, std::int64_t periodNs);

 private:
  void print(const char* what, unsigned long long value);
  void printFrames();

  const frmMorvane& game_;
  const Clock& clock_;
  QTimer timer_;
  std::vector<std::int64_t> frameIntervalsNs_;
  std::int64_t framePeriodNs_ = 0;
};

}  // namespace korvelin
