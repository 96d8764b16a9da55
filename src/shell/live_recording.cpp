// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/live_recording.h"

#include "text/error_line.h"

namespace korvelin {

namespace {

// A crash or a power cut loses at most this much of the game.
constexpr int kSyncIntervalMs = 1000;

void report(const std::string& message) {
  printErrorLine(message);
}

}  // namespace

bool LiveRecording::check(const std::filesystem::path& file) {
  std::string error;
  if (RecordingFile::check(file, error))
    return true;
  report(error);
  return false;
}

std::unique_ptr<LiveRecording> LiveRecording::open(const std::filesystem::path& file,
                                                   const std::optional<PlayedLevel>& level) {
  std::string error;
  auto recording = RecordingFile::open(file, report, error, level);
  if (!recording) {
    report(error);
    return nullptr;
  }
  return std::unique_ptr<LiveRecording>(new LiveRecording(std::move(recording)));
}

LiveRecording::LiveRecording(std::unique_ptr<RecordingFile> file) : file_(std::move(file)) {
  connect(&sync_, &QTimer::timeout, this, [this] { file_->sync(); });
  sync_.start(kSyncIntervalMs);
}

}  // namespace korvelin
