// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <memory>

namespace korvelin {

// The signals that end a program politely (Ctrl+C and Ctrl+\, a hang-up, a kill, a logout, a power
// failure, a CPU time limit, and the user signals no one here uses otherwise), handed to the
// event loop as a Qt signal, so that a program can end as it ends when its window is closed:
// the game writes its recording, the editor keeps unsaved work. A program whose event loop has
// not taken a signal within `patience` ends as the system would end it at the next one, so that
// a hung program can always be stopped; a logout's SIGTERM and SIGHUP, which come together, are
// both handed on. One at a time per process.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPatience{5000};

  explicit TerminationSignals(std::chrono::milliseconds patience = kPatience);
  ~TerminationSignals() override;

 signals:
  void received(int number);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace korvelin
