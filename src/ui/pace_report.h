// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include "game/game_state.h"
#include "ui/clock.h"

namespace korvelin {

// Prints, for the measuring script, when the intro is first on screen and every second the
// passes run so far, each with the clock's time in nanoseconds.
class PaceReport : public QObject {
  Q_OBJECT

 public:
  PaceReport(const frmMorvane& game, const Clock& clock);
  void introShown();

 private:
  void print(const char* what, unsigned long long value);

  const frmMorvane& game_;
  const Clock& clock_;
  QTimer timer_;
};

}  // namespace korvelin
