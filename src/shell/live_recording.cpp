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

std::unique_ptr<RecordingFile> LiveRecording::open(const std::filesystem::path& file) {
  std::string error;
  auto recording = RecordingFile::open(file, report, error);
  if (!recording)
    report(error);
  return recording;
}

LiveRecording::LiveRecording(std::unique_ptr<RecordingFile> file) : file_(std::move(file)) {
  connect(&sync_, &QTimer::timeout, this, [this] { file_->sync(); });
  sync_.start(kSyncIntervalMs);
}

}  // namespace korvelin
