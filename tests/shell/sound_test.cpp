// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <time.h>
#include <unistd.h>

#include <QTemporaryFile>
#include <QTest>
#include <cstdio>

#include "support/shell_support.h"

using namespace korvelin;
using korvelin::testing::ProgramFolder;
using korvelin::testing::RecordingSoundBackend;

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches two effects heard at once, or an interrupted effect replayed (stale audio).
  void newRequestCutsOffTheOldOne() {
    ProgramFolder folder;
    RecordingSoundBackend backend;
    SoundChannel channel(backend);
    const std::string wall = folder.file("Geluid/geraakt2.wav").toStdString();
    channel.play(wall);
    channel.play(wall);
    channel.play(folder.file("Geluid/tada.wav").toStdString());
    QCOMPARE(backend.effects.size(), std::size_t{3});
    for (std::size_t i = 0; i < 2; ++i) {
      QCOMPARE(backend.effects[i]->stops, 1);
      QVERIFY2(!backend.effects[i]->alive, "an interrupted effect is thrown away");
    }
    QCOMPARE(backend.effects[2]->plays, 1);
    QVERIFY(backend.effects[2]->alive);
  }

  // A missing file or folder is silence, and still cuts off what played.
  void missingFileIsSilence() {
    ProgramFolder folder;
    RecordingSoundBackend backend;
    SoundChannel channel(backend);
    channel.play(folder.file("Geluid/tada.wav").toStdString());
    channel.play(folder.file("Geluid/nothing.wav").toStdString());
    channel.play("/Geluid/tada.wav");
    QCOMPARE(backend.effects.size(), std::size_t{1});
    QVERIFY(!backend.effects[0]->alive);
  }

  // Catches a warning per request (a game asks for its sounds thousands of times), and an
  // undecodable file handed to the audio layer: such files are silence with one warning a run.
  void unplayableFilesAreSilenceWithOneWarning() {
    ProgramFolder folder;
    RecordingSoundBackend backend;
    std::vector<std::string> warnings;
    SoundChannel channel(backend, [&](const std::string& text) { warnings.push_back(text); });
    QFile text(folder.file("Geluid/geraakt2.wav"));
    QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("no sound here");
    text.close();
    QVERIFY(QFile::resize(folder.file("Geluid/verloren.wav"), 300 * 1024 * 1024));
    for (int i = 0; i < 3; ++i) {
      channel.play(folder.file("Geluid/geraakt2.wav").toStdString());
      channel.play(folder.file("Geluid/verloren.wav").toStdString());
    }
    channel.play(folder.file("Geluid/tada.wav").toStdString());
    QCOMPARE(backend.effects.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(backend.effects[0]->path), folder.file("Geluid/tada.wav"));
    QCOMPARE(warnings.size(), std::size_t{1});
    QVERIFY2(warnings[0].find("geraakt2.wav is not a WAV file") != std::string::npos,
             warnings[0].c_str());
  }

  // The game's sound requests reach the channel with paths in the program folder.
  void gameSoundsComeFromTheProgramFolder() {
    korvelin::testing::Shell s;
    s.shell->game().menu(MenuId::mnuStoppen);
    QCOMPARE(s.sounds.effects.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(s.sounds.effects[0]->path), s.folder.file("Geluid/tada.wav"));
  }

  // Catches a sound request the measuring script cannot see, or one timed on the game's own
  // clock, which a recorder of the sound output cannot read.
  void reportedRequestsCarryTheMonotonicTime() {
    Options options;
    options.reportPasses = true;
    korvelin::testing::Shell s(options);
    QTemporaryFile report;
    QVERIFY(report.open());
    std::fflush(stdout);
    const int savedStdout = dup(STDOUT_FILENO);
    dup2(report.handle(), STDOUT_FILENO);
    const std::int64_t before = monotonicNs();
    s.shell->game().menu(MenuId::mnuStoppen);
    const std::int64_t after = monotonicNs();
    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    close(savedStdout);

    // Standard output wrote through the file's own descriptor, moving its offset to the end.
    QVERIFY(report.seek(0));
    const QStringList lines = QString(report.readAll()).split('\n').filter("sound-asked ");
    QCOMPARE(lines.size(), 1);
    const qint64 asked = lines[0].split(' ')[1].toLongLong();
    QVERIFY2(before <= asked && asked <= after, qPrintable(lines[0]));
  }

 private:
  static std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
  }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
