// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "replay/recording_file.h"

namespace korvelin {

// The recording that --record asks for: opened before any window, so that an unwritable
// target is found at once; kept on disk as the game goes; completed when the program ends.
// Everything that goes wrong is reported on standard error.
class LiveRecording : public QObject {
  Q_OBJECT

 public:
  // Empty when the file cannot be written. Needs no application, so it runs before any window.
  static std::unique_ptr<RecordingFile> open(const std::filesystem::path& file);
  explicit LiveRecording(std::unique_ptr<RecordingFile> file);

  void add(const InputEvent& event) { file_->add(event); }
  bool finish(std::uint64_t passes) { return file_->finish(passes); }

 private:
  std::unique_ptr<RecordingFile> file_;
  QTimer sync_;
};

}  // namespace korvelin
