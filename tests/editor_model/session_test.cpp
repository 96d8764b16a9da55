// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor_model/edit_operations.h"
#include "editor_model/level_set.h"
#include "levels/level_writer.h"

namespace korvelin::editor {
namespace {

class Sessions : public ::testing::Test {
 protected:
  void SetUp() override { QDir(folder.path()).mkdir("Data"); }
  QString path(const QString& name = "morvLevel11") const {
    return folder.filePath("Data/" + name);
  }
  void write(const QByteArray& text, const QString& name = "morvLevel11") const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
};

// Catches a damaged file that looks saved although saving drops what the game stops at.
TEST_F(Sessions, ADamagedFileOpensUnsavedAndSavingMendsIt) {
  write("600,495,1\r\n600,x,2\r\n600,1455,3\r\n");
  LevelSession level(path());
  EXPECT_TRUE(level.isModified());
  EXPECT_EQ(level.fileProblems().size(), 1u);
  EXPECT_EQ(level.save(), "");
  EXPECT_FALSE(level.isModified());
  EXPECT_TRUE(level.fileProblems().empty());
  EXPECT_EQ(contents(path()), "600,495,1\r\n");
  write("600,495,1\r\n");
  EXPECT_FALSE(LevelSession(path()).isModified());
}

// Catches the second of two editors saving over the first one's brick without a word, and a
// file merely touched taken for a change.
TEST_F(Sessions, AChangeOnDiskIsNoticedByContentAndReloadingCanBeUndone) {
  write("600,495,1\r\n");
  LevelSession level(path());
  EXPECT_FALSE(level.changedOnDisk());
  write("600,495,1\r\n");
  EXPECT_FALSE(level.changedOnDisk());
  write("600,495,1\r\n600,975,2\r\n");
  EXPECT_TRUE(level.changedOnDisk());
  EXPECT_FALSE(level.askedAboutDisk());
  level.noteAskedAboutDisk();
  EXPECT_TRUE(level.askedAboutDisk());

  level.reload();
  EXPECT_EQ(level.document().size(), 2u);
  EXPECT_FALSE(level.isModified());
  EXPECT_FALSE(level.changedOnDisk());
  level.stack().undo();
  EXPECT_EQ(level.document().size(), 1u);
  EXPECT_TRUE(level.isModified());
}

// Catches a set that only opens program folders, or that writes a level it never opened anew
// (rewriting what the author did not touch) when it is saved elsewhere.
TEST_F(Sessions, ASetSavedElsewhereCopiesUntouchedFilesAndGoesOnThere) {
  write("600,495,1\n600,975,2\n", "morvLevel12");
  LevelSet set(folder.path());
  EXPECT_EQ(set.levelFolder(), folder.filePath("Data"));
  EXPECT_EQ(set.programFolder(), folder.path());
  EXPECT_EQ(LevelSet(folder.filePath("Data")).levelFolder(), folder.filePath("Data"));

  LevelSession& first = set.session({1, 1});
  addBricks(first.document(), first.stack(), {{600, 495, 4}}, "Blokje");
  set.session({2, 1});
  const QString elsewhere = folder.filePath("elsewhere");
  ASSERT_EQ(set.saveAllTo(elsewhere), "");
  EXPECT_EQ(set.levelFolder(), elsewhere + "/Data");
  EXPECT_EQ(contents(elsewhere + "/Data/morvLevel11"), "600,495,4\r\n");
  EXPECT_EQ(contents(elsewhere + "/Data/morvLevel12"), "600,495,1\n600,975,2\n");
  // An empty level never drawn in is not written.
  EXPECT_FALSE(QFile::exists(elsewhere + "/Data/morvLevel21"));
  EXPECT_FALSE(first.isModified());
  EXPECT_EQ(first.path(), elsewhere + "/Data/morvLevel11");
  EXPECT_TRUE(set.session({2, 1}).fileProblems().front().fault == LevelFault::Missing);
}

}  // namespace
}  // namespace korvelin::editor
