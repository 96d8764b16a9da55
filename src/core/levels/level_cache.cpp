// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_cache.h"

#include <sys/stat.h>

#include "levels/level_limits.h"

namespace korvelin {

namespace {

// A run reads a handful of level files; a cache that keeps growing is emptied.
constexpr std::size_t kMaxKeptLevels = 64;
// A file's times tick in steps of a few milliseconds, so a change made within the step of the
// last one leaves them as they were. A file is trusted to be unchanged only once its last
// change lies further back than that: the time handed in decides what is read again, never
// what the game does.
constexpr std::int64_t kSettledMargin = 1'000'000'000;

std::int64_t nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

const std::vector<BrickRecord>& LevelCache::bricks(const std::string& file) {
  struct stat status = {};
  const bool regular = ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  const FileStamp stamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                        nanoseconds(status.st_ctim)};
  if (kept_.size() >= kMaxKeptLevels && !kept_.contains(file))
    kept_.clear();
  KeptLevel& level = kept_[file];
  if (regular && level.trusted && level.stamp == stamp)
    return level.bricks;
  level.bricks = readLevelFile(file, kMaxLevelBricks).bricks;
  ++reads_;
  level.stamp = stamp;
  level.trusted = regular && stamp.changed < clock_.fileTimeNow() - kSettledMargin;
  return level.bricks;
}

}  // namespace korvelin
