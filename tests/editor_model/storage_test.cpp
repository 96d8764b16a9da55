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
#include <cerrno>
#include <csignal>
#include <cstring>

#include "editor_model/catalogue_language.h"
#include "editor_model/level_storage.h"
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
  // Read in now: the user the child becomes may not reach the build's catalogue (a build in a
  // private folder), and would then answer in English.
  ASSERT_EQ(catalogueLanguage(), "nl");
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

// A file size limit fails the write as a full disk does, without needing one; the message names
// the real cause.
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

  EXPECT_TRUE(message.contains(QString::fromLocal8Bit(strerror(EFBIG)))) << message.toStdString();
  EXPECT_EQ(contents(), kOldLevel);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"morvLevel11"});
}

// Catches a save through a link to nothing, which made the file wherever the link pointed.
TEST_F(Storage, ALinkToNothingIsNeitherFollowedNorReplaced) {
  const QString target = QDir(folder.path()).filePath("elsewhere/level");
  ASSERT_TRUE(QFile::link(target, path()));
  const OpenedLevel opened = openLevel(path());
  EXPECT_FALSE(opened.savable);
  EXPECT_TRUE(opened.message.contains("bestaat niet")) << opened.message.toStdString();
  const QString message = saveLevel(path(), bricks(3));
  EXPECT_TRUE(message.contains("niets opgeslagen")) << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_TRUE(QFileInfo(path()).isSymLink());
}

// Catches a save that replaced the file with one of the saver's: the owner and group of the
// file, its mode, a symbolic link to it and its other names all stay. The child saves as the
// given user: root gives the new file the old owner, anyone else writes into the old file.
TEST_F(Storage, ASavedFileKeepsItsOwnerGroupModeLinksAndNames) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root to give files to other users";
  ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
  const QString real = path("real");
  const struct {
    const char* name;
    uid_t saver;
    const char* through;  // the name saved to
  } cases[] = {{"root through a link", 0, "link"},
               {"another user through a link", 1, "link"},
               {"root through a second name", 0, "second"},
               {"another user by its own name", 1, "real"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(real);
    QFile::remove(path("link"));
    QFile::remove(path("second"));
    {
      QFile file(real);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(kOldLevel);
    }
    const QByteArray realName = QFile::encodeName(real);
    ASSERT_EQ(chown(realName.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(realName.constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(real, path("link")));
    ASSERT_EQ(::link(realName.constData(), QFile::encodeName(path("second")).constData()), 0);
    const pid_t child = fork();
    if (child == 0) {
      if (c.saver != 0 && (setgid(c.saver) != 0 || setuid(c.saver) != 0))
        _exit(2);
      _exit(saveLevel(path(c.through), bricks(2)).isEmpty() ? 0 : 3);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat after = {};
    ASSERT_EQ(stat(realName.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    for (const char* name : {"real", "link", "second"}) {
      QFile file(path(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(openLevel(path(name)).bricks.size(), 2u) << name;
    }
  }
}

}  // namespace
}  // namespace korvelin::editor
