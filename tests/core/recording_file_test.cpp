// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/recording_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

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
  EXPECT_EQ(*whole.replay, (Replay{added, 9}));
  EXPECT_FALSE(fs::exists(recording->temporaryPath()));
  EXPECT_TRUE(reports.empty());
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
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[1].find(recording->temporaryPath().string()), std::string::npos) << reports[1];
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
  EXPECT_EQ(*whole.replay, (Replay{added, 50}));
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace korvelin::testing
