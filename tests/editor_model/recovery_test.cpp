// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>

#include "editor_model/recovery_offer.h"
#include "editor_model/work_keeper.h"
#include "file_size_limit.h"

namespace korvelin::editor {
namespace {

// Public, for the rows of a table to reach.
class Recovery : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(root.path()).mkpath("levels/Data");
    QDir(root.path()).mkpath("run");
    QDir(root.path()).mkpath("tmp");
    chmod(QFile::encodeName(root.filePath("run")).constData(), 0700);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath("run")).constData(), 1);
    setenv("TMPDIR", QFile::encodeName(root.filePath("tmp")).constData(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("TMPDIR");
  }

  QString data() const { return root.filePath("data/korvelin-editor/herstel"); }
  QString levels() const { return root.filePath("levels/Data"); }
  QString beside() const { return levels() + "/.korvelin-editor-herstel"; }
  QString temporary() const {
    return root.filePath(QString("tmp/korvelin-editor-herstel-%1").arg(geteuid()));
  }
  KeptWork work(std::size_t bricks, double code = 1, const QString& name = "morvLevel11") const {
    return {levels(),
            0,
            {{levels() + "/" + name, std::vector<BrickRecord>(bricks, {600, 495, code}), 0}}};
  }
  // The files under the root outside the level folder's own files, relative to the root.
  QStringList files() const {
    QStringList all;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << QDir(root.path()).relativeFilePath(it.next());
    all.sort();
    return all;
  }
  std::unique_ptr<WorkKeeper> keeper(const RecoveryStore& store) {
    return std::make_unique<WorkKeeper>(store, [this] { return current; });
  }

  // Makes the places fail: a plain file where each folder should be.
  void spoilPlaces(const QString& dataPlace = {}) {
    for (const QString& path : {dataPlace.isEmpty() ? data() : dataPlace, beside()}) {
      QDir().mkpath(QFileInfo(path).path());
      QFile(path).open(QIODevice::WriteOnly);
    }
    unsetenv("XDG_RUNTIME_DIR");
    QFile(temporary()).open(QIODevice::WriteOnly);
  }
  void mendPlaces(const QString& dataPlace = {}) {
    for (const QString& path : {dataPlace.isEmpty() ? data() : dataPlace, beside(), temporary()})
      QFile::remove(path);
    SetUp();
  }

  QTemporaryDir root;
  QString dataFolder;
  KeptWork current;
};

// Catches work kept only at a signal, or a kept file that outlives the unsaved work.
TEST_F(Recovery, KeptInTheDataFolderWhileUnsavedAndGoneAfter) {
  const RecoveryStore store(data());
  auto keeping = keeper(store);
  current = work(2);
  ASSERT_TRUE(keeping->keepNow());
  EXPECT_EQ(QFileInfo(keeping->file()).path(), data());
  const KeptWorkRead read = readKeptWork(keeping->file());
  ASSERT_EQ(read.work.levels.size(), 1u);
  EXPECT_EQ(read.work.levels[0].bricks, current.levels[0].bricks);
  EXPECT_GT(read.work.written, 0);
  // Its editor runs: no other may take it.
  EXPECT_EQ(KeptFileLock::take(keeping->file()), nullptr);
  EXPECT_TRUE(store.claim(levels()).empty());

  current = work(0);
  current.levels.clear();
  ASSERT_TRUE(keeping->keepNow());
  EXPECT_EQ(files(), QStringList{});
}

struct Fallback {
  const char* what;
  std::function<void(Recovery&)> spoil;
  std::function<QString(const Recovery&)> place;  // empty: nowhere
};

// Catches unsaved work lost without a word when its folder cannot take it: it goes to the next
// place, named once on standard error, and where no place takes it, the levels and the system's
// reasons are said.
TEST_F(Recovery, WorkTheDataFolderCannotTakeGoesElsewhereAndIsNamedOnce) {
  const auto plainFile = [](const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
  };
  const Fallback table[] = {
      {"the data folder is a plain file", [&](Recovery& t) { plainFile(t.data()); },
       [](const Recovery& t) { return t.beside(); }},
      {"no home", [](Recovery& t) { t.dataFolder = QString(); },
       [](const Recovery& t) { return t.beside(); }},
      {"neither the data folder nor the level folder",
       [&](Recovery& t) {
         plainFile(t.data());
         plainFile(t.beside());
       },
       [](const Recovery& t) { return t.root.filePath("run/korvelin-editor-herstel"); }},
      {"no runtime folder either",
       [&](Recovery& t) {
         plainFile(t.data());
         plainFile(t.beside());
         unsetenv("XDG_RUNTIME_DIR");
       },
       [](const Recovery& t) { return t.temporary(); }},
      {"no place at all", [](Recovery& t) { t.spoilPlaces(); }, nullptr},
      // Ownership can be given away by root alone.
      {"a temporary folder of another user's",
       [&](Recovery& t) {
         t.spoilPlaces();
         QFile::remove(t.temporary());
         QDir().mkdir(t.temporary());
         ASSERT_EQ(chown(QFile::encodeName(t.temporary()).constData(), 65534, 65534), 0);
       },
       nullptr},
  };
  for (const Fallback& row : table) {
    SCOPED_TRACE(row.what);
    if (geteuid() != 0 && std::string_view(row.what).find("another") != std::string_view::npos)
      continue;
    SetUp();
    dataFolder = data();
    row.spoil(*this);
    const RecoveryStore store(dataFolder);
    auto keeping = keeper(store);
    current = work(3);
    testing::internal::CaptureStderr();
    const bool kept = keeping->keepNow();
    keeping->keepNow();
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    if (row.place) {
      EXPECT_TRUE(kept);
      EXPECT_EQ(QFileInfo(keeping->file()).path(), row.place(*this));
      EXPECT_TRUE(said.contains(row.place(*this))) << said.toStdString();
      // The next start finds it there.
      keeping.reset();
      const std::vector<ClaimedFile> claimed = store.claim(levels());
      ASSERT_EQ(claimed.size(), 1u);
      EXPECT_EQ(claimed[0].work().levels[0].bricks.size(), 3u);
    } else {
      EXPECT_FALSE(kept);
      EXPECT_TRUE(keeping->file().isEmpty());
      EXPECT_TRUE(said.contains("morvLevel11 kan nergens worden bewaard")) << said.toStdString();
      EXPECT_TRUE(said.contains(strerror(ENOTDIR))) << said.toStdString();
      if (std::string_view(row.what).find("another") != std::string_view::npos) {
        EXPECT_TRUE(said.contains("andere gebruiker")) << said.toStdString();
      }
      EXPECT_EQ(files().filter(".herstel"), QStringList{});
    }
    keeping.reset();
    // Each row starts afresh.
    root.remove();
    ASSERT_TRUE(QDir().mkpath(root.path()));
  }
}

// Catches a stale copy left in a fallback once the data folder takes the work again, which the
// next start would offer beside the newer one.
TEST_F(Recovery, BackInTheDataFolderTheFallbackCopyGoes) {
  dataFolder = data();
  QDir().mkpath(QFileInfo(data()).path());
  QFile(data()).open(QIODevice::WriteOnly);
  const RecoveryStore store(dataFolder);
  auto keeping = keeper(store);
  current = work(1);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(keeping->keepNow());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(QFileInfo(keeping->file()).path(), beside());
  QFile::remove(data());
  current = work(2);
  ASSERT_TRUE(keeping->keepNow());
  EXPECT_EQ(QFileInfo(keeping->file()).path(), data());
  const QString name = QFileInfo(keeping->file()).fileName();
  EXPECT_EQ(files(), (QStringList{"data/korvelin-editor/herstel/" + name,
                                  "data/korvelin-editor/herstel/" + name + ".lock"}));
}

// Catches a full disk that leaves an empty or partial kept file, or takes the last good one with
// it. A file size limit fails a write as a full disk does.
TEST_F(Recovery, AFullDiskLeavesTheLastKeptWorkAndNothingElse) {
  const RecoveryStore store(data());
  auto keeping = keeper(store);
  current = work(1);
  ASSERT_TRUE(keeping->keepNow());
  const QStringList before = files();
  QString trouble;
  QObject::connect(keeping.get(), &WorkKeeper::trouble,
                   [&](const QString& text) { trouble = text; });

  current = work(200, 2);
  testing::internal::CaptureStderr();
  const bool written = withFileSizeLimit(400, [&] { return keeping->keepNow(); });
  const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());

  EXPECT_FALSE(written);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(readKeptWork(keeping->file()).work.levels[0].bricks, work(1).levels[0].bricks);
  EXPECT_TRUE(trouble.contains("morvLevel11")) << trouble.toStdString();
  EXPECT_TRUE(trouble.contains(strerror(EFBIG))) << trouble.toStdString();
  EXPECT_TRUE(said.contains(strerror(EFBIG))) << said.toStdString();
}

// Catches one editor's kept file taken over by another, so that two editors on one folder,
// both ended, leave one file; and a file offered by two editors at once.
TEST_F(Recovery, EachEditorKeepsItsOwnFileAndOneEditorAtATimeClaimsIt) {
  const RecoveryStore store(data());
  auto first = keeper(store);
  current = work(1, 1);
  ASSERT_TRUE(first->keepNow());
  auto second = keeper(store);
  current = work(2, 2);
  ASSERT_TRUE(second->keepNow());
  EXPECT_NE(first->file(), second->file());
  EXPECT_TRUE(store.claim(levels()).empty());

  // Both end as a kill -9 ends them: the files stay, the locks go.
  first.reset();
  second.reset();
  std::vector<ClaimedFile> claimed = store.claim(levels());
  ASSERT_EQ(claimed.size(), 2u);
  EXPECT_TRUE(store.claim(levels()).empty());
  claimed.clear();
  EXPECT_EQ(store.claim(levels()).size(), 2u);
}

// Catches files that are not kept work offered, or kept work removed: files of other names are
// left alone, a file too large to be kept work stays, and junk under a kept-work name goes with
// a note.
TEST_F(Recovery, JunkUnderAKeptWorkNameIsRemovedWithANote) {
  QDir().mkpath(data());
  const auto write = [&](const QString& name, const QByteArray& text) {
    QFile file(QDir(data()).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
  };
  write("notes.txt", "mine");
  write("9-junk.herstel", "\x9c\x01 no kept work\n");
  write("0123456789abcdef0123456789abcdef", "neither\n");
  write("7-large.herstel",
        "korvelin-editor kept work 1\nfolder " + QFile::encodeName(levels()) + "\n");
  ASSERT_TRUE(QFile(QDir(data()).filePath("7-large.herstel")).resize(64 * 1024 * 1024));
  const RecoveryStore store(data());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(store.claim(levels()).empty());
  const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_EQ(QDir(data()).entryList(QDir::Files), (QStringList{"7-large.herstel", "notes.txt"}));
  EXPECT_TRUE(said.contains("9-junk.herstel is geen bewaard werk")) << said.toStdString();
  EXPECT_TRUE(said.contains("0123456789abcdef0123456789abcdef is geen bewaard werk"));
  EXPECT_TRUE(said.contains("7-large.herstel wordt niet teruggezet")) << said.toStdString();
}

// Catches kept work of another folder never offered: it is named at the start, and offered
// when that folder is opened. A running editor's is not named.
TEST_F(Recovery, KeptWorkOfOtherFoldersIsNamedAndOfferedThere) {
  const RecoveryStore store(data());
  const QString other = root.filePath("other/Data");
  auto ended = keeper(store);
  current = work(1);
  current.folder = other;
  current.levels[0].path = other + "/morvLevel11";
  ASSERT_TRUE(ended->keepNow());
  ended.reset();
  auto running = keeper(store);
  current.folder = root.filePath("third");
  current.levels[0].path = current.folder + "/morvLevel11";
  ASSERT_TRUE(running->keepNow());

  EXPECT_EQ(store.otherFolders(levels()), QStringList{other});
  EXPECT_TRUE(store.claim(levels()).empty());
  EXPECT_EQ(store.claim(other).size(), 1u);
}

// Catches files in a folder others can write to offered as this user's work.
TEST_F(Recovery, APlaceOthersCanWriteToIsNotReadFrom) {
  const RecoveryStore store(QString{});
  current = work(1);
  {
    auto keeping = keeper(store);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(keeping->keepNow());
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(QFileInfo(keeping->file()).path(), beside());
  }
  ASSERT_EQ(chmod(QFile::encodeName(beside()).constData(), 0777), 0);
  EXPECT_TRUE(store.claim(levels()).empty());
  ASSERT_EQ(chmod(QFile::encodeName(beside()).constData(), 0700), 0);
  EXPECT_EQ(store.claim(levels()).size(), 1u);
}

// Catches the older of two versions of a level lost when the newer is restored, and a file
// restored from removed before the work is safe in this editor's own file.
TEST_F(Recovery, TheNewestVersionIsRestoredAndTheOlderStaysKept) {
  const RecoveryStore store(data());
  auto older = keeper(store);
  current = work(1, 1);
  current.levels.push_back(work(4, 4, "morvLevel12").levels[0]);
  ASSERT_TRUE(older->keepNow());
  const QString olderFile = older->file();
  older.reset();
  auto newer = keeper(store);
  current = work(2, 2);
  ASSERT_TRUE(newer->keepNow());
  const QString newerFile = newer->file();
  newer.reset();
  // Written within one millisecond, the two would tie.
  KeptWorkRead read = readKeptWork(olderFile);
  read.work.written -= 1000;
  ASSERT_EQ(writeKeptWork(olderFile, read.work), "");

  LevelSet set(levels());
  RecoveryOffer offer(store, set);
  EXPECT_EQ(offer.levelNames(), "morvLevel11, morvLevel12");
  ASSERT_EQ(offer.notes().size(), 1);
  EXPECT_TRUE(offer.notes()[0].contains("oudere versie")) << offer.notes()[0].toStdString();
  std::map<int, std::vector<BrickRecord>> restored;
  std::vector<AdoptedFile> adopted =
      offer.restore([&](LevelId id, std::vector<BrickRecord> bricks) {
        restored[id.series * 10 + id.level] = std::move(bricks);
      });
  EXPECT_EQ(restored[11], work(2, 2).levels[0].bricks);
  EXPECT_EQ(restored[12], work(4, 4).levels[0].bricks);

  // This editor cannot keep them yet: both files stay whole.
  const QString ownPlace = root.filePath("own/herstel");
  const RecoveryStore own(ownPlace);
  spoilPlaces(ownPlace);
  auto keeping = std::make_unique<WorkKeeper>(own, [&] {
    KeptWork now{levels(), 0, {}};
    for (const auto& [slot, bricks] : restored)
      now.levels.push_back({levels() + "/morvLevel" + QString::number(slot), bricks, 0});
    return now;
  });
  keeping->adopt(std::move(adopted));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(keeping->keepNow());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readKeptWork(olderFile).work.levels.size(), 2u);
  EXPECT_TRUE(QFileInfo::exists(newerFile));
  mendPlaces(ownPlace);

  testing::internal::CaptureStderr();
  ASSERT_TRUE(keeping->keepNow());
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(QFileInfo::exists(newerFile));
  keeping.reset();
  EXPECT_EQ(own.claim(levels()).size(), 1u);
  std::vector<ClaimedFile> left = store.claim(levels());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].path(), olderFile);
  ASSERT_EQ(left[0].work().levels.size(), 1u);
  EXPECT_EQ(left[0].work().levels[0].bricks, work(1, 1).levels[0].bricks);
}

}  // namespace
}  // namespace korvelin::editor
