// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "levels/level_file.h"

namespace korvelin {

// The time that file times are told in, nanoseconds since the epoch: the core reads no clock,
// so whoever runs the game hands one in.
class FileClock {
 public:
  virtual ~FileClock() = default;
  virtual std::int64_t fileTimeNow() const = 0;
};

// The bricks of the level files a game loads. A replay may begin a game millions of times, and
// every beginning loads level 1: a level file is read once and its bricks kept for as long as
// the file stays the same one, with the same size and times; a file changed in any way is read
// again.
class LevelCache {
 public:
  explicit LevelCache(const FileClock& clock) : clock_(clock) {}

  // The bricks of `file`, as many as a level can hold; none for a file that cannot be read.
  const std::vector<BrickRecord>& bricks(const std::string& file);
  // How many times a file was read, for those who look whether the keeping works.
  std::uint64_t reads() const { return reads_; }

 private:
  struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
  };
  struct KeptLevel {
    FileStamp stamp;
    bool trusted = false;
    std::vector<BrickRecord> bricks;
  };

  const FileClock& clock_;
  std::unordered_map<std::string, KeptLevel> kept_;
  std::uint64_t reads_ = 0;
};

}  // namespace korvelin
