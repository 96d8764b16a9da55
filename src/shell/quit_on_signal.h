// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace korvelin {

// Turns Ctrl+C, a hang-up or a polite kill into a normal end of the event loop, with status
// 128 + the signal's number, so that what runs after the loop (writing a recording) still runs.
class QuitOnSignal : public QObject {
  Q_OBJECT

 public:
  QuitOnSignal();
  ~QuitOnSignal() override;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace korvelin
