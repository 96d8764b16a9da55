// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/frm_morvane.h"
#include "levels/brick_sprite.h"
#include "levels/level_file.h"
#include "levels/level_limits.h"

namespace korvelin {

namespace {

// A replay may begin a game millions of times, and every beginning loads level 1. A level file
// is read once and its bricks kept for as long as the file stays the same one, with the same
// size and times; a file changed in any way is read again.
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
  std::vector<BrickRecord> bricks;  // as many as a level can hold
};

std::int64_t nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// A file's times tick in steps of a few milliseconds, so a change made within the step of the
// last one leaves them as they were. A file is trusted to be unchanged only once its last
// change lies further back than that: the time read here decides what is read again, never
// what the game does.
bool settled(const struct stat& status) {
  constexpr std::int64_t kMargin = 1'000'000'000;
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return nanoseconds(status.st_ctim) < now.count() - kMargin;
}

const std::vector<BrickRecord>& levelBricks(const std::string& file) {
  // A run reads a handful of level files; a cache that keeps growing is emptied.
  constexpr std::size_t kMaxKeptLevels = 64;
  thread_local std::unordered_map<std::string, KeptLevel> kept;
  struct stat status = {};
  const bool regular = ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  const FileStamp stamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                        nanoseconds(status.st_ctim)};
  if (kept.size() >= kMaxKeptLevels && !kept.contains(file))
    kept.clear();
  KeptLevel& level = kept[file];
  if (regular && level.trusted && level.stamp == stamp)
    return level.bricks;
  level.bricks = readLevelFile(file, kMaxLevelBricks).bricks;
  level.stamp = stamp;
  level.trusted = regular && settled(status);
  return level.bricks;
}

}  // namespace

// Adds the bricks of level `num` of the current series; a faulty file ends the load quietly
// after its last complete brick.
void frmMorvane::LadenNiveaus(std::int16_t num) {
  const std::string file = onlyLevel_ ? std::string() : levelFile(num);
  if (!onlyLevel_ && file.empty())
    return;
  // NextBox must be able to count every brick.
  const int room = std::numeric_limits<std::int16_t>::max() - state.NextBox;
  if (state.NextBox < 1 || room <= 0)
    return;
  // Reading stops at the room there is: the first bricks of a full read are those of a read
  // that stops early.
  const std::vector<BrickRecord>& bricks = onlyLevel_ ? *onlyLevel_ : levelBricks(file);
  const std::size_t taken = std::min(bricks.size(), static_cast<std::size_t>(room));

  window.Box.resize(static_cast<std::size_t>(state.NextBox));
  window.Box.reserve(window.Box.size() + taken);
  const Sprite templateBrick = window.Box.front();
  for (std::size_t i = 0; i < taken; ++i) {
    window.Box.push_back(brickSprite(bricks[i], templateBrick));
    ++state.NextBox;
  }
  backdropChanged();
}

// A plain string: a replay may begin millions of games, and a path is taken apart when made.
std::string frmMorvane::levelFile(std::int16_t num) const {
  const std::string name = levelFileName(state.Series, num);
  if (name.empty())
    return {};
  std::string file = state.AppPath;
  if (!file.empty() && !file.ends_with('/'))
    file += '/';
  return file + "Data/" + name;
}

}  // namespace korvelin
