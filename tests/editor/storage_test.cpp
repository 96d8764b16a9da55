// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

#include "editor/level_storage.h"
#include "levels/level_limits.h"

namespace korvelin::editor {
namespace {

const QByteArray kOldLevel = "600,495,1\r\n600,975,2\r\n";

std::vector<BrickRecord> bricks(int count) {
  return std::vector<BrickRecord>(static_cast<std::size_t>(count), BrickRecord{600, 495, 4});
}

class Storage : public ::testing::Test {
 protected:
  QString path(const QString& name = "morvLevel11") const { return folder.filePath(name); }
  void write(const QByteArray& text) const {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray contents() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
};

// Catches a missing file told as no problem at all, where --check-levels calls it an error.
TEST_F(Storage, AMissingFileIsANewEmptyLevelAndAnError) {
  const OpenedLevel opened = openLevel(path());
  EXPECT_TRUE(opened.missing);
  EXPECT_TRUE(opened.bricks.empty());
  EXPECT_TRUE(opened.message.isEmpty());
  ASSERT_EQ(opened.fileProblems.size(), 1u);
  EXPECT_EQ(opened.fileProblems[0].fault, LevelFault::Missing);
  EXPECT_EQ(opened.fileProblems[0].severity, Severity::Error);
}

// The bricks before the faulty value open, as the game loads them, and the author is told
// where reading stopped.
TEST_F(Storage, AFileThatStopsEarlyOpensWithTheGamesBricksAndSaysWhere) {
  write("600,495,1\r\n600,975,2\r\n600,x1455,3\r\n600,1935,4\r\n");
  const OpenedLevel opened = openLevel(path());
  EXPECT_EQ(opened.bricks.size(), 2u);
  ASSERT_EQ(opened.fileProblems.size(), 1u);
  EXPECT_EQ(opened.fileProblems[0].kind, ProblemKind::StoppedEarly);
  EXPECT_TRUE(opened.message.contains("regel 3, kolom 5")) << opened.message.toStdString();
  EXPECT_TRUE(opened.savable);
  EXPECT_TRUE(opened.damaged);
}

// Nothing is dropped unseen: the bricks beyond the limit open too, and the author is told.
TEST_F(Storage, MoreBricksThanALevelHoldsAllOpenAndTheAuthorIsTold) {
  ASSERT_EQ(saveLevel(path(), bricks(static_cast<int>(kMaxLevelBricks) + 1)), "");
  const OpenedLevel opened = openLevel(path());
  EXPECT_EQ(opened.bricks.size(), kMaxLevelBricks + 1);
  EXPECT_TRUE(opened.message.contains("32.766")) << opened.message.toStdString();
}

TEST_F(Storage, AFolderAPipeOrALinkLoopInThePlaceOfTheFileIsNeitherReadNorReplaced) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("morvLevel11"));
  ASSERT_EQ(mkfifo(path("morvLevel12").toLocal8Bit().constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(path("morvLevel13"), path("morvLevel13")));
  const struct {
    const char* name;
    const char* says;
  } cases[] = {{"morvLevel11", "geen gewoon bestand"},
               {"morvLevel12", "geen gewoon bestand"},
               {"morvLevel13", "in een kring"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OpenedLevel opened = openLevel(path(c.name));
    EXPECT_FALSE(opened.savable);
    EXPECT_TRUE(opened.message.contains(c.says)) << opened.message.toStdString();
  }
  EXPECT_TRUE(saveLevel(path("morvLevel11"), bricks(3)).contains("niets opgeslagen"));
  EXPECT_TRUE(saveLevel(path("morvLevel12"), bricks(3)).contains("niets opgeslagen"));
  EXPECT_TRUE(QFileInfo(path("morvLevel11")).isDir());
  EXPECT_FALSE(QFileInfo(path("morvLevel12")).isFile());
}

TEST_F(Storage, AFolderThatTakesNoFilesLeavesTheOldLevelAlone) {
  // Permissions do not stop root, so a file system that takes no new files stands in.
  const QString message = saveLevel("/proc/morvLevel11", bricks(3));
  EXPECT_TRUE(message.contains("/proc")) << message.toStdString();
  EXPECT_TRUE(message.contains("niet veranderd"));
}

// Catches a write-protected level blamed on its folder. Permissions do not stop root, so the
// save runs as an ordinary user in a child process, which reports the message's first word.
TEST_F(Storage, AWriteProtectedFileIsNamedAndKept) {
  write(kOldLevel);
  ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0444), 0);
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
      _exit(2);
    const QByteArray message = saveLevel(path(), bricks(3)).toUtf8();
    _exit(::write(report[1], message.constData(), message.size()) == message.size() ? 0 : 3);
  }
  close(report[1]);
  char told[300] = {};
  const ssize_t length = read(report[0], told, sizeof told - 1);
  close(report[0]);
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const QString message = QString::fromUtf8(told, static_cast<int>(std::max<ssize_t>(length, 0)));
  EXPECT_TRUE(message.startsWith("morvLevel11 is beveiligd tegen schrijven"))
      << message.toStdString();
  EXPECT_EQ(contents(), kOldLevel);
}

// A file size limit fails the write as a full disk does, without needing one.
TEST_F(Storage, AFullDiskLeavesTheOldFileWhole) {
  write(kOldLevel);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 200;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString message = saveLevel(path(), bricks(100));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(message.contains("schijf vol")) << message.toStdString();
  EXPECT_EQ(contents(), kOldLevel);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"morvLevel11"});
}

}  // namespace
}  // namespace korvelin::editor
