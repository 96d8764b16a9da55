// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound on a desktop without a sound server.
#include <QTemporaryDir>
#include <QtTest>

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

 private:
  QTemporaryDir dir_;
  const QString sound_ = QFINDTESTDATA("../../assets/Geluid/geraakt.wav");
};

QTEST_MAIN(NoSoundServerTest)
#include "no_sound_server_test.moc"
