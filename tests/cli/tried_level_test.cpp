// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tried_level.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "levels/level_file.h"
#include "support/core_support.h"

namespace korvelin::testing {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

const std::string kLevel = "1200,6000,4\r\n1200,6450,1\r\n";
// sha256sum's answer for kLevel.
const std::string kLevelDigest = "df0ae90b692f7020cc97e9995d60bf0a3014bcca96f021624844f41fb9749abb";

class TriedLevelTest : public ::testing::Test {
 protected:
  TriedLevel tried(const fs::path& file) {
    std::string error;
    std::optional<TriedLevel> level = readTriedLevel(file, error);
    EXPECT_TRUE(level) << error;
    return level.value_or(TriedLevel{});
  }

  ProgramFolder folder;
};

// Catches a recording that names the level by a name that leads elsewhere from another folder
// or after a link is turned, or by a digest that is not the content's.
TEST_F(TriedLevelTest, IsNamedByItsRealAbsoluteNameAndItsContentsDigest) {
  fs::create_directories(folder.path() / "real");
  write(folder.path() / "real" / "level", kLevel);
  fs::create_symlink("real/level", folder.path() / "link");
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  const TriedLevel level = tried("link");
  fs::current_path(before);

  EXPECT_EQ(level.played.file, fs::canonical(folder.path() / "real" / "level"));
  EXPECT_EQ(digestText(level.played.digest), kLevelDigest);
  ASSERT_TRUE(level.bricks);
  EXPECT_EQ(*level.bricks, (std::vector<BrickRecord>{{1200, 6000, 4}, {1200, 6450, 1}}));
}

// Catches a digest of only what the level reader takes: bytes after a fault, beyond the bricks
// a level holds or past the first read of the file are part of the content too.
TEST_F(TriedLevelTest, DigestIsOfEveryByteOfTheFile) {
  const fs::path file = folder.path() / "level";
  write(file, "100,200,1\nx" + std::string(200'000, '\n'));
  const TriedLevel level = tried(file);
  EXPECT_EQ(digestText(level.played.digest),
            "f1e737b8dbe0f96145d2e19a3ff1be2d1bf573abddad8bdb252c9b66d563282d");
  EXPECT_EQ(level.bricks->size(), 1u);

  std::string full;
  for (int i = 0; i < 32'766; ++i) full += "100,200,1\n";
  write(file, full);
  const Sha256Digest digest = tried(file).played.digest;
  write(file, full + "100,200,1\n");
  const TriedLevel more = tried(file);
  EXPECT_EQ(more.bricks->size(), 32'766u);
  EXPECT_NE(more.played.digest, digest);
}

// Catches a replay that plays on a level file that is gone, cannot be read or changed since
// the recording, instead of refusing it with one line that names the file.
TEST_F(TriedLevelTest, RecordedLevelIsReadOnlyWhileItIsTheSame) {
  const fs::path file = folder.path() / "my level\n";
  write(file, kLevel);
  const PlayedLevel recorded = tried(file).played;
  const std::string name =
      "the level file the game was played on, " + folder.path().string() + "/my\\x20level\\x0a";
  const struct {
    const char* what;
    std::function<void()> change;
    std::string error;
  } cases[] = {
      {"the same", [] {}, ""},
      {"touched only", [&] { write(file, kLevel); }, ""},
      {"changed", [&] { write(file, kLevel + "1200,6900,2\r\n"); },
       name +
           ", has changed since: its SHA-256 digest is "
           "a49bd69eeff71a5eb0ea95b757402bbb49bd2c1604ddd29aa965008b3171d7e6, not " +
           kLevelDigest},
      {"gone", [&] { fs::remove(file); }, "cannot read " + name + ": No such file or directory"},
      {"a folder now", [&] { fs::create_directory(file); },
       "cannot read " + name + ": it is a folder, not a regular file"},
  };
  for (const auto& c : cases) {
    c.change();
    std::string error;
    const std::optional<TriedLevel> level = readRecordedLevel(recorded, error);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(level.has_value(), c.error.empty()) << c.what;
    if (level) {
      EXPECT_EQ(level->bricks->size(), 2u) << c.what;
    }
  }
}

}  // namespace
}  // namespace korvelin::testing
