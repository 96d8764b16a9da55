// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace korvelin {

// The signals that would end the program (Ctrl+C, a hang-up, a polite kill and the others that
// can be sent to it), handed to the event loop as a Qt signal, so that a program can end as it
// ends when its window is closed: the game writes its recording, the editor keeps unsaved work.
// One at a time per process.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  TerminationSignals();
  ~TerminationSignals() override;

 signals:
  void received(int number);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace korvelin
