// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound where there is none to be had: no sound server, or no room for the sound under a
// limit of the process.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "audio/pulse_sound_backend.h"
#include "captured_errors.h"
#include "sound/sound_channel.h"

using namespace korvelin;
using korvelin::testing::CapturedErrors;

class NoSoundServerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("PULSE_RUNTIME_PATH", dir_.filePath("run").toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + dir_.filePath("no-server")).toUtf8());
    QVERIFY(!sound_.isEmpty());
  }

  // Catches a game that hangs, starts a server of its own, or floods standard error where no
  // sound server runs: it says so in one line and plays on.
  void saysSoOnceAndPlaysOn() {
    CapturedErrors errors;
    {
      PulseSoundBackend backend;
      SoundChannel channel(backend);
      backend.prepare();
      for (int i = 0; i < 100; ++i) channel.play(sound_.toStdString());
      QTRY_VERIFY_WITH_TIMEOUT(!errors.lines().isEmpty(), 10000);
      for (int i = 0; i < 100; ++i) channel.play(sound_.toStdString());
    }
    const QStringList lines = errors.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains("the game plays without sound"), qPrintable(lines[0]));
    QVERIFY(!QFile::exists(dir_.filePath("run/pid")));
  }

  void aLimitSilencesTheSoundWithItsCause_data() {
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("cause");
    const QString descriptors = "Too many open files";
    QTest::newRow("no descriptor to open the library")
        << "descriptors-for-the-library"
        << "the PulseAudio client library cannot be opened: libpulse.so.0: cannot open shared "
           "object file: "
        << descriptors;
    QTest::newRow("no descriptor for the event loop")
        << "descriptors-for-the-loop"
        << "the sound's event loop could not be made: " << descriptors;
    QTest::newRow("no address space for a thread") << "address-space-for-a-thread"
                                                   << "the sound's thread could not be started: "
                                                   << "Resource temporarily unavailable";
    QTest::newRow("no address space for the connection")
        << "address-space-for-the-connection"
        << "no connection to the sound server can be made: "
        << "Cannot allocate memory";
  }

  // Catches a game that aborts where libpulse cannot make what it asks for (libpulse's own
  // assertions on what it handed back as nothing), goes silent without a word, or names a
  // wrong cause (a library "not installed", a sound file "not a WAV", for want of a
  // descriptor): it plays on in silence, says so once, and every line of its own gives the
  // cause.
  void aLimitSilencesTheSoundWithItsCause() {
    QFETCH(QString, limit);
    QFETCH(QString, said);
    QFETCH(QString, cause);
    QProcess limited;
    limited.start(KORVELIN_LIMITED_SOUND, {limit});
    QVERIFY(limited.waitForStarted());
    limited.write((sound_ + "\n" + sound_ + "\n").toUtf8());
    limited.closeWriteChannel();
    QVERIFY(limited.waitForFinished(20000));
    if (limited.exitCode() == 77)
      QSKIP("the sanitizers need what this limit takes away");
    const QString errors = limited.readAllStandardError();
    QCOMPARE(limited.exitStatus(), QProcess::NormalExit);
    QVERIFY2(limited.exitCode() == 0, qPrintable(errors));
    // libpulse may add lines of its own (its mmap() failing, say).
    const QStringList ours = errors.split('\n').filter(QRegularExpression("^korvelin: "));
    const QStringList silent = ours.filter("the game plays without sound");
    QVERIFY2(silent.size() == 1, qPrintable(errors));
    QVERIFY2(silent[0] == "korvelin: " + said + cause + "; the game plays without sound",
             qPrintable(silent[0]));
    for (const QString& line : ours) QVERIFY2(line.contains(cause), qPrintable(line));
  }

 private:
  QTemporaryDir dir_;
  const QString sound_ = QFINDTESTDATA("../../assets/Geluid/geraakt.wav");
};

QTEST_MAIN(NoSoundServerTest)
#include "no_sound_server_test.moc"
