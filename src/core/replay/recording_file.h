// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "replay/input_event.h"

namespace korvelin {

// A recording written while the game is played, so that no game is lost. Every input goes to
// a temporary file beside the target as it happens; a game that is killed or crashes leaves
// that file behind as a replay cut short at its last input. The end writes the end line and
// puts the file in the target's place in one step, so the target is always either the old
// recording or the complete new one.
class RecordingFile {
 public:
  // Told, once, what went wrong while writing; the game goes on.
  using Report = std::function<void(const std::string& message)>;

  // Creates the temporary file. Empty, with the reason in `error`, when the target cannot be
  // written: a missing or unwritable folder, a folder in its place, a write-protected file.
  static std::unique_ptr<RecordingFile> open(const std::filesystem::path& target, Report report,
                                             std::string& error);
  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  // Writes the input out at once. What cannot be written (a full disk) is kept and written
  // with the next input, once there is room again.
  void add(const InputEvent& event);
  // Hands what is written to the disk itself, so that a power cut loses nothing either.
  void sync();
  // Ends the recording after `passes` passes and moves it into the target's place. False
  // when it cannot; the target is then untouched and the temporary file keeps what was written.
  bool finish(std::uint64_t passes);

  const std::filesystem::path& temporaryPath() const { return temporary_; }

 private:
  RecordingFile(std::filesystem::path target, std::filesystem::path temporary, int file,
                Report report);
  // Appends the waiting lines to the file; false, with the error, when they still wait.
  bool writePending(int& failure);
  // Writes what waits; reports the first failure.
  void tryWriting();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int file_;
  Report report_;
  std::string pending_;        // whole lines not yet in the file
  std::uint64_t written_ = 0;  // the file's length: always a number of whole lines
  bool unsynced_ = false;
  bool reported_ = false;  // a failure to write is reported once
};

}  // namespace korvelin
