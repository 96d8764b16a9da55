// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "replay/input_event.h"

namespace korvelin {

// A recording written while the game is played, so that no game is lost. Every input goes to
// a temporary file beside the target as it happens; a game that is killed or crashes leaves
// that file behind as a replay cut short at its last input. The end writes the end line and
// puts the file in the target's place in one step, so the target is always either the old
// recording or the complete new one. Only regular files are written: a symbolic link is
// followed to the file it names, and anything else (a folder, a pipe, a device, a link to
// nothing) is refused.
class RecordingFile {
 public:
  // Told, once, what went wrong while writing; the game goes on.
  using Report = std::function<void(const std::string& message)>;

  // Checks, without creating anything, that `target` can take a recording: its folder can be
  // written, anything already there is a writable regular file, and no other running game
  // records to it. Gives the file that will be written (links followed), or nothing, with the
  // reason in `error`.
  static std::optional<std::filesystem::path> check(const std::filesystem::path& target,
                                                    std::string& error);
  // Checks again, then creates and locks the temporary file, and writes the header: with the
  // level of a game played on one level file, the line that names it. Empty, with the reason in
  // `error`, when the target cannot be written.
  static std::unique_ptr<RecordingFile> open(const std::filesystem::path& target, Report report,
                                             std::string& error,
                                             const std::optional<PlayedLevel>& level = {});
  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  // Writes the input out at once. What cannot be written (a full disk) is kept and written
  // with the next input, once there is room again.
  void add(const InputEvent& event);
  // Hands what is written to the disk itself, so that a power cut loses nothing either.
  void sync();
  // Ends the recording after `passes` passes and moves it into the target's place. False
  // when it cannot; the target is then untouched, and the report says what the temporary file
  // holds and which inputs are missing from it.
  bool finish(std::uint64_t passes);

  const std::filesystem::path& temporaryPath() const { return temporary_; }

 private:
  // A line waiting to be written: its length, and for an input its pass (the other lines are
  // the header and the end).
  struct Line {
    std::size_t size = 0;
    std::uint64_t pass = 0;
    bool input = false;
  };

  RecordingFile(std::filesystem::path target, std::filesystem::path temporary, int file,
                Report report);
  void queue(const std::string& line, std::uint64_t pass, bool input);
  // Appends the waiting lines to the file; false, with the error, when some still wait. The
  // whole lines that fit are kept, so the file ends at a line end whatever happens.
  bool writePending(int& failure);
  // Writes what waits; reports the first failure.
  void tryWriting();
  // What the temporary file holds and what it lacks, for the message of a failed end.
  std::string contentsNote() const;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int file_;
  Report report_;
  std::string pending_;            // whole lines not yet in the file
  std::deque<Line> pendingLines_;  // what they are
  std::uint64_t written_ = 0;      // the file's length: always a number of whole lines
  std::uint64_t writtenInputs_ = 0;
  std::uint64_t lastWrittenPass_ = 0;
  bool unsynced_ = false;
  bool reported_ = false;  // a failure to write is reported once
};

}  // namespace korvelin
