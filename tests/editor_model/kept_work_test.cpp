// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/kept_work.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstring>

#include "file_size_limit.h"
#include "levels/level_limits.h"
#include "levels/level_writer.h"

namespace korvelin::editor {
namespace {

using Verdict = KeptWorkRead::Verdict;

// The space in the folder name makes the percent-encoding matter: it is written as my%20levels, so
// a space on a level line can only be a separator between fields.
const QString kFolder = "/home/ann/my levels/Data";

QString level(const QString& name) {
  return kFolder + "/" + name;
}

// Builds the line that opens a level: encoded path, announced brick count, count of bricks left
// out when written. The announced count is independent of the rows a test puts after it, so
// announcing 3 and adding one row makes a level that is cut short.
QByteArray levelLine(const QString& name, int bricks, int leftOut = 0) {
  return "level " + QFile::encodeName(level(name)).toPercentEncoding("/") + " " +
         QByteArray::number(bricks) + " " + QByteArray::number(leftOut) + "\n";
}

QByteArray header() {
  return "korvelin-editor kept work 1\nfolder " +
         QFile::encodeName(kFolder).toPercentEncoding("/") + "\nwritten 1767225600000\n";
}

// Rows start again at y = 0 on each call, and the first is "600,0,1" plus CR LF, 9 bytes. The byte
// counts expected in the damage table depend on that length.
QByteArray rows(int count, int code = 1) {
  QByteArray text;
  for (int i = 0; i < count; ++i)
    text += "600," + QByteArray::number(15 * i) + "," + QByteArray::number(code) + "\r\n";
  return text;
}

// Random bytes with no line end among the first, as a disk's damage leaves them.
QByteArray noise(int size) {
  QByteArray bytes(size, '\0');
  // The fixed seed gives the same bytes on every run, so a failure can be repeated. The size must
  // be at least 1, as the first byte is overwritten below with one that can start neither a number
  // nor a keyword.
  QRandomGenerator random(7);
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  bytes[0] = '\x9c';
  return bytes;
}

// Catches a level or a brick lost or changed on the way, and paths that do not fit on a line.
TEST(KeptWork, WrittenAndReadBackExactly) {
  // Values chosen to show lost precision: 0.1f has no exact decimal form, 1e30f and -3.4e38f lie
  // far out in the float range, and 1e-300 would turn into zero if it passed through a float. The
  // second level has no bricks and must still come back as a level, not vanish.
  const KeptWork work{"/home/ann/a folder\nwith a line end, 100% ünïcode",
                      1767225600000,
                      {{"/home/ann/a folder\nwith a line end, 100% ünïcode/morvLevel23",
                        {{600, 495, 1}, {0.1f, 1e30f, 7}, {-3.4e38f, 5, 1e-300}},
                        0},
                       {"/home/ann/a folder\nwith a line end, 100% ünïcode/morvLevel11", {}, 0}}};
  const KeptWorkRead read = parseKeptWork(formatKeptWork(work));
  EXPECT_EQ(read.verdict, Verdict::Work);
  EXPECT_TRUE(read.notes.isEmpty()) << read.notes.join('\n').toStdString();
  EXPECT_EQ(read.work.folder, work.folder);
  EXPECT_EQ(read.work.written, work.written);
  // Stops the test here on a wrong count, as the loop below indexes both lists.
  ASSERT_EQ(read.work.levels.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(read.work.levels[i].path, work.levels[i].path);
    EXPECT_EQ(read.work.levels[i].bricks, work.levels[i].bricks);
  }
}

// Catches kept work larger than the game loads, which the reader would then refuse whole.
TEST(KeptWork, AtMostTheGamesLimitIsWrittenAndTheRestNamed) {
  // Five bricks over the limit, with a left-out count of 0 going in: the writer has to cut the
  // list and count the 5 itself, and the reader has to turn that count into a note.
  const KeptWork work{
      kFolder,
      1,
      {{level("morvLevel11"), std::vector<BrickRecord>(kMaxLevelBricks + 5, {600, 495, 1}), 0}}};
  const KeptWorkRead read = parseKeptWork(formatKeptWork(work));
  ASSERT_EQ(read.work.levels.size(), 1u);
  EXPECT_EQ(read.work.levels[0].bricks.size(), kMaxLevelBricks);
  EXPECT_EQ(read.work.levels[0].leftOut, 5u);
  ASSERT_EQ(read.notes.size(), 1);
  EXPECT_TRUE(read.notes[0].contains("5 blokjes meer")) << read.notes[0].toStdString();
}

// One row of the table: a text to parse and what must come out of it. For a refused text the
// offered levels are empty and the notes go unchecked.
struct Damage {
  const char* what;
  QByteArray text;
  // Passed on to the parser as a permission, not a verdict: it lets a text without a header count
  // as the old format, yet noise under such a name is still refused.
  bool oldFormatName;
  Verdict verdict;
  std::vector<std::pair<const char*, std::size_t>> levels;  // name and bricks offered
  std::vector<const char*> noted;                           // in the notes, in this order
};

// Catches damaged kept work that is refused whole, or offered without a word of what it lost,
// and files that are not kept work at all taken for it.
TEST(KeptWork, DamageIsLeftOutAndNamed) {
  const QByteArray oldLevel = QFile::encodeName(level("morvLevel12")).toPercentEncoding("/") + "\n";
  // Damage inside a level costs the rest of that level, and reading resumes at the next level
  // line: "60x,1,1" and the good row after it make the 18 bytes named. A stray line outside a
  // level costs everything after it: 8 bytes of garbage, a 49-byte level line, a 9-byte row and
  // the 4-byte end line make 70, so morvLevel12 is not offered though it is intact.
  const Damage table[] = {
      {"random bytes", noise(2048), false, Verdict::NotKeptWork, {}, {}},
      {"random bytes under an old digest name", noise(2048), true, Verdict::NotKeptWork, {}, {}},
      {"a newer editor's",
       "korvelin-editor kept work 2\n" + header().mid(28) + "end\n",
       false,
       Verdict::Newer,
       {},
       {}},
      {"a header without a folder",
       "korvelin-editor kept work 1\nlevel x 0 0\nend\n",
       false,
       Verdict::NotKeptWork,
       {},
       {}},
      {"the old format, whole", oldLevel + rows(3), true, Verdict::Work, {{"morvLevel12", 3}}, {}},
      {"the old format, two lines and 2 KB of noise",
       oldLevel + rows(2) + noise(2048),
       true,
       Verdict::Work,
       {{"morvLevel12", 2}},
       {"morvLevel12: regel 4", "2.048 bytes", "2 blokjes"}},
      {"noise inside a level",
       header() + levelLine("morvLevel11", 4) + rows(2) + "60x,1,1\r\n" + rows(1) +
           levelLine("morvLevel13", 1) + rows(1) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel11", 2}, {"morvLevel13", 1}},
       {"morvLevel11: regel 7", "18 bytes"}},
      {"a level damaged from its start",
       header() + levelLine("morvLevel11", 2) + noise(30) + "\n" + rows(1) +
           levelLine("morvLevel12", 1) + rows(1) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel12", 1}},
       {"morvLevel11: regel 5", "niets over"}},
      {"a line with four values",
       header() + levelLine("morvLevel11", 3) + rows(1) + "600,15,1,4\r\n" + rows(1) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel11", 1}},
       {"regel 6"}},
      {"cut inside a level",
       header() + levelLine("morvLevel11", 1) + rows(1) + levelLine("morvLevel21", 3) + rows(1),
       false,
       Verdict::Work,
       {{"morvLevel11", 1}, {"morvLevel21", 1}},
       {"morvLevel21: het bewaarde bestand houdt op na 1 van de 3 blokjes"}},
      {"cut inside a line",
       header() + levelLine("morvLevel11", 2) + rows(1) + "600,1",
       false,
       Verdict::Work,
       {{"morvLevel11", 1}},
       {"regel 6", "5 bytes", "einde ontbreekt"}},
      {"cut before its end line",
       header() + levelLine("morvLevel11", 1) + rows(1),
       false,
       Verdict::Work,
       {{"morvLevel11", 1}},
       {"het einde ontbreekt"}},
      {"a stray line between levels",
       header() + levelLine("morvLevel11", 1) + rows(1) + "garbage\n" +
           levelLine("morvLevel12", 1) + rows(1) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel11", 1}},
       {"Regel 6", "onleesbaar", "70 bytes"}},
      {"a level of another folder",
       header() + "level %2Fetc%2FmorvLevel11 1 0\n" + rows(1) + levelLine("morvLevel12", 1) +
           rows(1) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel12", 1}},
       {"Regel 4", "/etc/morvLevel11"}},
      {"a file that is no level",
       header() + levelLine("passwd", 1) + rows(1) + "end\n",
       false,
       Verdict::Work,
       {},
       {"passwd"}},
      {"a level twice",
       header() + levelLine("morvLevel11", 1) + rows(1) + levelLine("morvLevel11", 2) + rows(2) +
           "end\n",
       false,
       Verdict::Work,
       {{"morvLevel11", 1}},
       {"meer dan eens"}},
      {"bricks left out when written",
       header() + levelLine("morvLevel11", 1, 9) + rows(1) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel11", 1}},
       {"9 blokjes meer"}},
      {"a level of more bricks than the game loads",
       header() + levelLine("morvLevel11", 40000) + rows(40000) + "end\n",
       false,
       Verdict::Work,
       {{"morvLevel11", kMaxLevelBricks}},
       {"32.766"}},
      {"the old format with more bricks than the game loads",
       oldLevel + rows(40000),
       true,
       Verdict::Work,
       {{"morvLevel12", kMaxLevelBricks}},
       {"32.766"}},
  };
  for (const Damage& row : table) {
    SCOPED_TRACE(row.what);
    const KeptWorkRead read = parseKeptWork(row.text, row.oldFormatName);
    EXPECT_EQ(read.verdict, row.verdict);
    if (row.verdict != Verdict::Work) {
      EXPECT_FALSE(read.problem.isEmpty());
    }
    // Holds std::string, since comparing const char* would compare addresses instead of names. The
    // order of the levels counts too.
    std::vector<std::pair<std::string, std::size_t>> offered;
    for (const KeptLevel& kept : read.work.levels)
      offered.emplace_back(QFileInfo(kept.path).fileName().toStdString(), kept.bricks.size());
    std::vector<std::pair<std::string, std::size_t>> wanted;
    for (const auto& [name, bricks] : row.levels) wanted.emplace_back(name, bricks);
    EXPECT_EQ(offered, wanted);
    const QString notes = read.notes.join('\n');
    // Each search starts where the previous part was found, which enforces the order. After a
    // missing part this is -1, which indexOf counts from the end, so later failures in the same
    // row may only follow from the first.
    qsizetype from = 0;
    for (const char* part : row.noted) {
      from = notes.indexOf(QString::fromUtf8(part), from);
      EXPECT_GE(from, 0) << part << " in: " << notes.toStdString();
    }
    // A row that expects no notes demands silence, so an undamaged text that draws a warning fails
    // as well.
    if (row.noted.empty() && row.verdict == Verdict::Work) {
      EXPECT_TRUE(notes.isEmpty()) << notes.toStdString();
    }
  }
}

class KeptFiles : public ::testing::Test {
 protected:
  QString path(const QString& name = "1-a.herstel") const { return folder.filePath(name); }
  // Hidden and system entries are listed too, so a temporary file left behind by a failed write
  // shows up.
  QStringList files() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  QTemporaryDir folder;
};

// Catches a file of millions of bricks read whole into memory: it is refused unread.
TEST_F(KeptFiles, AFileLargerThanASetCanBeIsNotRead) {
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A valid header leaves the size as the only ground for refusal.
  file.write(header());
  ASSERT_TRUE(file.resize(64 * 1024 * 1024));  // sparse: no disk taken
  file.close();
  const KeptWorkRead read = readKeptWork(path());
  EXPECT_EQ(read.verdict, Verdict::TooLarge);
  EXPECT_TRUE(read.problem.contains("groter")) << read.problem.toStdString();
  // With the second argument true, the folder is still obtained from the same oversized file.
  EXPECT_EQ(readKeptWork(path(), true).work.folder, kFolder);
}

// Catches a full disk that leaves a partial or empty kept file, or takes the old one with it.
// A file size limit fails the write as a full disk does.
TEST_F(KeptFiles, AFailedWriteLeavesTheOldFileWholeAndNothingElse) {
  const KeptWork old{kFolder, 1, {{level("morvLevel11"), {{600, 495, 1}}, 0}}};
  ASSERT_EQ(writeKeptWork(path(), old), "");
  // A hundred bricks of at least nine characters each exceed 900 bytes, well past the 300 allowed
  // below. Their code is 2 where the old brick has 1, so a replaced file could not pass for the
  // old one.
  const KeptWork large{
      kFolder, 2, {{level("morvLevel11"), std::vector<BrickRecord>(100, {600, 495, 2}), 0}}};
  // Both writes run under the limit, one over an existing file and one to a new name. The limit
  // holds for the whole process, so the checks wait until it has been lifted.
  const auto [reason, fresh] = withFileSizeLimit(300, [&] {
    return std::pair(writeKeptWork(path(), large), writeKeptWork(path("2-b.herstel"), large));
  });

  EXPECT_EQ(reason, QString::fromLocal8Bit(strerror(EFBIG)));
  EXPECT_EQ(fresh, reason);
  // Neither the second name nor any temporary file may remain.
  EXPECT_EQ(files(), QStringList{"1-a.herstel"});
  EXPECT_EQ(readKeptWork(path()).work.levels[0].bricks, old.levels[0].bricks);
}

}  // namespace
}  // namespace korvelin::editor
