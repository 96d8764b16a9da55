// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

const BrickRecord kA{1000, 2000, 1};
const BrickRecord kB{3000, 4000, 2};

class LevelCacheTest : public ::testing::Test {
 protected:
  std::filesystem::path level() const { return folder.dataFile("morvLevel11"); }
  const std::vector<BrickRecord>& load() { return cache.bricks(level().string()); }

  ProgramFolder folder;
  FakeFileClock clock;
  LevelCache cache{clock};
};

// Catches a cache that reads the level at every game begun: a replay may begin millions.
TEST_F(LevelCacheTest, ReadsASettledFileOnce) {
  folder.writeLevel("morvLevel11", levelText({kA}));
  clock.setAfterChangeOf(level(), 1001);
  for (int start = 0; start < 1000; ++start) ASSERT_EQ(load(), std::vector<BrickRecord>{kA});
  EXPECT_EQ(cache.reads(), 1u);
}

// Catches a file kept while its last change may lie within the step its times tick in, where a
// second change of the same size leaves size and times as they were.
TEST_F(LevelCacheTest, ReadsAFreshFileAgainAtEveryLoad) {
  folder.writeLevel("morvLevel11", levelText({kA}));
  for (const std::int64_t milliseconds : {-5, 0, 999, 1000}) {
    clock.setAfterChangeOf(level(), milliseconds);
    const std::uint64_t before = cache.reads();
    load();
    load();
    EXPECT_EQ(cache.reads(), before + 2) << milliseconds << " ms after the change";
  }
}

struct Change {
  const char* name;
  std::function<void(const ProgramFolder&, const std::filesystem::path&)> make;
  std::vector<BrickRecord> seen;
};

// Catches a kept level whose file changed in a way the cache does not look at.
TEST_F(LevelCacheTest, ReadsAKeptFileAgainOnceItChangedInAnyWay) {
  const Change changes[] = {
      {"rewritten, same size",
       [](const ProgramFolder& f, auto&) { f.writeLevel("morvLevel11", levelText({kB})); },
       {kB}},
      {"grown",
       [](const ProgramFolder& f, auto&) {
         f.writeLevel("morvLevel11", levelText({kA, kB}));
       },
       {kA, kB}},
      {"replaced by another file, its times put back",
       [](const ProgramFolder& f, const std::filesystem::path& file) {
         const auto modified = std::filesystem::last_write_time(file);
         f.writeLevel("other", levelText({kB}));
         std::filesystem::last_write_time(f.dataFile("other"), modified);
         std::filesystem::rename(f.dataFile("other"), file);
       },
       {kB}},
      {"removed", [](const ProgramFolder&, auto& file) { std::filesystem::remove(file); }, {}},
      {"a folder in its place",
       [](const ProgramFolder&, auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       },
       {}},
  };
  for (const Change& change : changes) {
    std::filesystem::remove_all(level());
    folder.writeLevel("morvLevel11", levelText({kA}));
    clock.setAfterChangeOf(level(), 2000);
    ASSERT_EQ(load(), std::vector<BrickRecord>{kA}) << change.name;
    // A file long settled is changed on a later tick of its times than its last change.
    folder.awaitNewerFileTimes(level());
    change.make(folder, level());
    EXPECT_EQ(load(), change.seen) << change.name;
  }
}

// Catches a cache that mixes up files, or loses one when it is emptied for growing too large.
TEST_F(LevelCacheTest, KeepsEachFileApartAndStaysRightPastItsBound) {
  for (int i = 0; i < 70; ++i) {
    const std::string name = "level" + std::to_string(i);
    folder.writeLevel(name, levelText({{static_cast<float>(i), 0, 1}}));
  }
  clock.setAfterChangeOf(folder.dataFile("level69"), 2000);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 70; ++i) {
      const std::string file = folder.dataFile("level" + std::to_string(i)).string();
      ASSERT_EQ(cache.bricks(file).at(0).Top, i) << file;
    }
  }
}

}  // namespace
}  // namespace korvelin::testing
