// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

#include "replay/recording_file.h"

namespace korvelin {

// The recording that --record asks for: checked before any window, so that an unwritable
// target is found at once, and created only once the desktop is open, so that a game that
// cannot start leaves nothing behind; kept on disk as the game goes; completed when the
// program ends. Everything that goes wrong is reported on standard error.
class LiveRecording : public QObject {
  Q_OBJECT

 public:
  // Whether `file` can take a recording; creates nothing and needs no application.
  static bool check(const std::filesystem::path& file);
  // Empty when the file cannot be written. `level` is the level file a game is played on.
  static std::unique_ptr<LiveRecording> open(const std::filesystem::path& file,
                                             const std::optional<PlayedLevel>& level);

  void add(const InputEvent& event) { file_->add(event); }
  bool finish(std::uint64_t passes) { return file_->finish(passes); }

 private:
  explicit LiveRecording(std::unique_ptr<RecordingFile> file);

  std::unique_ptr<RecordingFile> file_;
  QTimer sync_;
};

}  // namespace korvelin
