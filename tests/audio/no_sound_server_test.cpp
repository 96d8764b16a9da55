// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound on a desktop without a sound server.
#include <unistd.h>

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>

#include "audio/pulse_sound_backend.h"
#include "sound/sound_channel.h"

using namespace korvelin;

class NoSoundServerTest : public QObject {
  Q_OBJECT

 private slots:
  // Catches a game that hangs, starts a server of its own, or floods standard error where no
  // sound server runs: it says so in one line and plays on.
  void saysSoOnceAndPlaysOn() {
    QTemporaryDir dir;
    qputenv("PULSE_RUNTIME_PATH", dir.filePath("run").toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("no-server")).toUtf8());
    const QString sound = QFINDTESTDATA("../../assets/Geluid/geraakt.wav");
    QVERIFY(!sound.isEmpty());
    QTemporaryFile errors;
    QVERIFY(errors.open());
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    dup2(errors.handle(), STDERR_FILENO);
    {
      PulseSoundBackend backend;
      SoundChannel channel(backend);
      backend.prepare();
      for (int i = 0; i < 100; ++i) channel.play(sound.toStdString());
      QTRY_VERIFY_WITH_TIMEOUT(errors.size() > 0, 10000);
      for (int i = 0; i < 100; ++i) channel.play(sound.toStdString());
    }
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);

    QVERIFY(errors.seek(0));
    const QStringList lines = QString(errors.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains("the game plays without sound"), qPrintable(lines[0]));
    QVERIFY(!QFile::exists(dir.filePath("run/pid")));
  }
};

QTEST_MAIN(NoSoundServerTest)
#include "no_sound_server_test.moc"
