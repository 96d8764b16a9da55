// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/recording_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "game/frm_morvane.h"
#include "replay/replay_file.h"
#include "support/core_support.h"

namespace korvelin::testing {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class RecordingFileTest : public ::testing::Test {
 protected:
  std::unique_ptr<RecordingFile> open() {
    std::string error;
    auto recording = RecordingFile::open(
        target, [this](const std::string& message) { reports.push_back(message); }, error);
    EXPECT_TRUE(recording) << error;
    return recording;
  }

  // Inputs at passes 0, 1, 2, ...: a Start, then the Up arrow pressed and let go in turn.
  InputEvents addInputs(RecordingFile& recording, int count) {
    InputEvents added;
    for (int i = 0; i < count; ++i) {
      InputEvent event{.pass = static_cast<std::uint64_t>(i), .kind = InputKind::Menu};
      if (i > 0)
        event = {.pass = event.pass,
                 .kind = i % 2 ? InputKind::KeyDown : InputKind::KeyUp,
                 .code = kKeyUp};
      recording.add(event);
      added.push_back(event);
    }
    return added;
  }

  ProgramFolder folder;
  fs::path target = folder.path() / "game.replay";
  std::vector<std::string> reports;
};

TEST_F(RecordingFileTest, EachInputIsOnDiskAtOnceAndTheEndReplacesTheTarget) {
  write(target, "the old recording");
  auto recording = open();
  const InputEvents added = addInputs(*recording, 5);
  EXPECT_EQ(recording->temporaryPath(), folder.path() / "game.replay.part");

  // What a killed game leaves behind replays up to its last input.
  const ReplayParse cut = readReplayFile(recording->temporaryPath());
  ASSERT_TRUE(cut.replay) << cut.error;
  EXPECT_TRUE(cut.cutShort);
  EXPECT_EQ(cut.replay->events, added);
  EXPECT_EQ(contents(target), "the old recording");

  ASSERT_TRUE(recording->finish(9));
  const ReplayParse whole = readReplayFile(target);
  ASSERT_TRUE(whole.replay) << whole.error;
  EXPECT_FALSE(whole.cutShort);
  EXPECT_EQ(*whole.replay, (Replay{added, 9, std::nullopt}));
  EXPECT_FALSE(fs::exists(recording->temporaryPath()));
  EXPECT_TRUE(reports.empty());
}

// Catches a recording of a game played on one level file that does not say which, so that its
// replay plays the series' levels; and any change to a recording of the series' own levels.
TEST_F(RecordingFileTest, LevelLineComesRightAfterTheHeaderOnlyForAGameOnOneLevel) {
  const PlayedLevel level{"/home/ann/my levels/try", {0xfe}};
  const std::string levelLine =
      "level sha256:fe" + std::string(62, '0') + " /home/ann/my\\x20levels/try\n";
  for (const auto& played : {std::optional<PlayedLevel>{}, std::optional(level)}) {
    std::string error;
    auto recording = RecordingFile::open(target, {}, error, played);
    ASSERT_TRUE(recording) << error;
    addInputs(*recording, 2);
    const std::string header = played ? "# Korvelin replay\n" + levelLine : "# Korvelin replay\n";
    // A game cut short names its level as well.
    EXPECT_EQ(readReplayFile(recording->temporaryPath()).replay->level, played);
    ASSERT_TRUE(recording->finish(4));
    EXPECT_EQ(contents(target), header + "0 menu mnuStart\n1 keydown 38\nend 4\n");
  }
}

TEST_F(RecordingFileTest, RecordingCutShortEarlierIsKept) {
  write(folder.path() / "game.replay.part", "0 menu mnuStart\n");
  auto recording = open();
  EXPECT_EQ(recording->temporaryPath(), folder.path() / "game.replay.2.part");
  EXPECT_EQ(contents(folder.path() / "game.replay.part"), "0 menu mnuStart\n");
}

TEST_F(RecordingFileTest, UnwritableTargetsAreRefusedAndLeaveNothing) {
  fs::create_directory(folder.path() / "a folder");
  for (const fs::path& file :
       {folder.path() / "missing" / "game.replay", folder.path() / "a folder"}) {
    std::string error;
    EXPECT_FALSE(RecordingFile::open(file, {}, error)) << file;
    EXPECT_EQ(error.rfind("cannot write the recording to " + file.string() + ": ", 0), 0u) << error;
    EXPECT_FALSE(fs::exists(fs::path(file) += ".part"));
  }
}

// Catches a recording that replaces what is no recording: a pipe, a device, a link to nothing
// or a loop of links would become a regular file when the game ends. Each is refused, by the
// check before any window and by the opening, and nothing is created beside it.
TEST_F(RecordingFileTest, OnlyRegularFilesAreWritten) {
  const fs::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink("nowhere", folder.path() / "dangling");
  fs::create_symlink("loop", folder.path() / "loop");
  const struct {
    fs::path file;
    std::string reason;
  } cases[] = {
      {pipe, "it is a named pipe, not a regular file"},
      {"/dev/null", "it is a character device, not a regular file"},
      {folder.path() / "dangling", "it is a symbolic link to a file that does not exist"},
      {folder.path() / "loop", "Too many levels of symbolic links"},
      {folder.path() / std::string(300, 'x'), "File name too long"},
      {folder.path() / std::string(250, 'x'),
       "its name is too long for a temporary file beside it"},
  };
  for (const auto& c : cases) {
    std::string checked, opened;
    EXPECT_FALSE(RecordingFile::check(c.file, checked)) << c.file;
    EXPECT_FALSE(RecordingFile::open(c.file, {}, opened)) << c.file;
    EXPECT_EQ(checked, "cannot write the recording to " + c.file.string() + ": " + c.reason);
    EXPECT_EQ(opened, checked);
    std::error_code ignored;
    EXPECT_FALSE(fs::exists(fs::path(c.file) += ".part", ignored));
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling"));
}

// Catches the link being replaced instead of the file it names, and a check that creates files.
TEST_F(RecordingFileTest, LinkIsFollowedToItsFileAndTheCheckCreatesNothing) {
  fs::create_directory(folder.path() / "real");
  write(folder.path() / "real" / "game.replay", "the old recording");
  fs::create_symlink("real/game.replay", target);
  std::string error;
  EXPECT_EQ(RecordingFile::check(target, error), fs::canonical(folder.path() / "real/game.replay"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "real"), {}), 1);
  auto recording = open();
  EXPECT_EQ(recording->temporaryPath().parent_path(), fs::canonical(folder.path() / "real"));
  ASSERT_TRUE(recording->finish(3));
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_TRUE(readReplayFile(target).replay);
}

// Catches two games recording to one file, the second to end replacing the first's recording:
// while a game records, another is refused; once it is gone, killed or ended, the file is free.
TEST_F(RecordingFileTest, TargetThatARunningGameRecordsToIsRefused) {
  auto first = open();
  std::string error;
  EXPECT_FALSE(RecordingFile::check(target, error));
  EXPECT_EQ(error, "cannot write the recording to " + target.string() +
                       ": another game that is running records to it, in " +
                       first->temporaryPath().string());
  EXPECT_FALSE(RecordingFile::open(target, {}, error));
  EXPECT_FALSE(fs::exists(folder.path() / "game.replay.2.part"));
  first.reset();  // killed: its recording cut short stays, and locks nothing
  auto second = open();
  EXPECT_EQ(second->temporaryPath(), folder.path() / "game.replay.2.part");
  EXPECT_TRUE(second->finish(0));
  EXPECT_TRUE(RecordingFile::check(target, error)) << error;
}

// Catches the end replacing something that took the recording's place while the game ran.
TEST_F(RecordingFileTest, EndLeavesWhatIsNoLongerARegularFile) {
  auto recording = open();
  addInputs(*recording, 3);
  ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  EXPECT_FALSE(recording->finish(5));
  EXPECT_TRUE(fs::is_fifo(target));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("holds 3 inputs up to pass 2 and the end line: the whole game"),
            std::string::npos)
      << reports[0];
}

// A disk that fills up: writes beyond a file size limit fail as on a full disk.
class FullDiskTest : public RecordingFileTest {
 protected:
  void SetUp() override {
    ::getrlimit(RLIMIT_FSIZE, &unlimited_);
    std::signal(SIGXFSZ, SIG_IGN);
  }
  void TearDown() override {
    ::setrlimit(RLIMIT_FSIZE, &unlimited_);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  void fillUp(rlim_t bytes) {
    rlimit limit = unlimited_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  void makeRoom() { ::setrlimit(RLIMIT_FSIZE, &unlimited_); }

 private:
  rlimit unlimited_{};
};

TEST_F(FullDiskTest, IsReportedOnceAndTheOldRecordingStaysWhenTheEndCannotBeWritten) {
  write(target, "the old recording");
  auto recording = open();
  fillUp(100);
  addInputs(*recording, 40);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("the game goes on"), std::string::npos) << reports[0];

  // Only whole lines reached the file: it still replays, cut short.
  const std::string written = contents(recording->temporaryPath());
  EXPECT_LE(written.size(), 100u);
  EXPECT_EQ(written.back(), '\n');
  EXPECT_TRUE(readReplayFile(recording->temporaryPath()).replay);

  EXPECT_FALSE(recording->finish(50));
  EXPECT_EQ(contents(target), "the old recording");
  // The message tells exactly which inputs the temporary file lacks.
  const ReplayParse kept = readReplayFile(recording->temporaryPath());
  ASSERT_TRUE(kept.replay);
  const std::size_t held = kept.replay->events.size();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[1].find(recording->temporaryPath().string() + " holds " + std::to_string(held) +
                            " inputs up to pass " + std::to_string(held - 1) + "; the " +
                            std::to_string(40 - held) + " inputs after them (passes " +
                            std::to_string(held) + " to 39) and the end line could not be written"),
            std::string::npos)
      << reports[1];
}

TEST_F(FullDiskTest, InputsWaitUntilThereIsRoomAgain) {
  auto recording = open();
  fillUp(100);
  const InputEvents added = addInputs(*recording, 40);
  makeRoom();
  recording->sync();
  ASSERT_TRUE(recording->finish(50));
  const ReplayParse whole = readReplayFile(target);
  ASSERT_TRUE(whole.replay) << whole.error;
  EXPECT_EQ(*whole.replay, (Replay{added, 50, std::nullopt}));
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace korvelin::testing
