// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound when the sound server goes away, hangs, or comes later: a PulseAudio daemon of the
// test's own with a null sink, stopped and started again at the same place as a player restarts
// theirs. An effect counts as heard when the daemon plays it (that it sounds is
// real_sound_test's). Skipped where pulseaudio is not installed.
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "audio/pulse_sound_backend.h"
#include "captured_errors.h"
#include "sound/sound_channel.h"
#include "sound_server.h"

using namespace korvelin;
using korvelin::testing::CapturedErrors;
using korvelin::testing::SoundServer;
using korvelin::testing::writeTone;

namespace {

// When the server goes away.
enum class Moment { BeforeTheGame, WhileASoundPlays, InAnUploadWhileItHangs };

// The sockets the test process holds: the game's connection is its only one.
int socketsOpen() {
  int sockets = 0;
  std::error_code error;
  for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    if (std::filesystem::read_symlink(descriptor.path(), error).string().starts_with("socket:"))
      ++sockets;
  }
  return sockets;
}

}  // namespace

Q_DECLARE_METATYPE(Moment)

class ServerFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!SoundServer::installed())
      QSKIP("PulseAudio is not installed");
    QVERIFY(server_.start(false));
    writeTone(tone_, 990, 3);
  }

  // Every case begins with the server there and going, and silent: the last case's sound
  // would otherwise be taken for the next one's.
  void cleanup() {
    server_.signal(SIGCONT);
    if (!server_.running())
      QVERIFY(server_.start(false));
    QTRY_VERIFY_WITH_TIMEOUT(!server_.playsASample(), 5000);
  }

  void theSoundComesBackWithTheServer_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("told");
    const QString wentAway =
        "the sound server went away; the game plays on in silence until it is back";
    QTest::newRow("ended while a sound plays") << SIGTERM << Moment::WhileASoundPlays << wentAway;
    QTest::newRow("killed while a sound plays") << SIGKILL << Moment::WhileASoundPlays << wentAway;
    QTest::newRow("killed while it hangs in an upload")
        << SIGKILL << Moment::InAnUploadWhileItHangs << wentAway;
    QTest::newRow("not there when the game starts")
        << SIGTERM << Moment::BeforeTheGame << "no sound output found";
  }

  // Catches a game that stays silent for the rest of its run once the sound server has gone,
  // or says nothing of it, or says it at every try: it says so once, finds the server when it
  // is back, gives it the sounds again, and the next sound is heard.
  void theSoundComesBackWithTheServer() {
    QFETCH(int, signal);
    QFETCH(Moment, moment);
    QFETCH(QString, told);
    CapturedErrors errors;
    {
      PulseSoundBackend backend;
      SoundChannel channel(backend);
      if (moment == Moment::BeforeTheGame) {
        server_.signal(signal);
        backend.prepare();
      } else if (moment == Moment::WhileASoundPlays) {
        channel.play(tone_.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(server_.playsASample(), 5000);
        server_.signal(signal);
      } else {
        backend.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(server_.clients().contains("Korvelin"), 5000);
        server_.signal(SIGSTOP);
        channel.play(tone_.toStdString());
        server_.signal(signal);
      }
      QTRY_COMPARE_WITH_TIMEOUT(errors.lines().size(), 1, 5000);

      QVERIFY(server_.start(false));
      QTRY_VERIFY_WITH_TIMEOUT(server_.clients().contains("Korvelin"), 5000);
      channel.play(tone_.toStdString());
      QTRY_VERIFY_WITH_TIMEOUT(server_.playsASample(), 5000);
    }
    const QStringList lines = errors.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("korvelin: " + told), qPrintable(lines[0]));
  }

  void theEndNeverWaitsForTheServerToComeBack_data() {
    QTest::addColumn<bool>("hanging");
    QTest::newRow("none there") << false;
    QTest::newRow("one that hangs at the first answer") << true;
  }

  // Catches a game that cannot end, or leaks, while it looks for a server that has gone: none
  // is there, or one has come that hangs before it answers.
  void theEndNeverWaitsForTheServerToComeBack() {
    QFETCH(bool, hanging);
    CapturedErrors errors;
    auto backend = std::make_unique<PulseSoundBackend>();
    auto channel = std::make_unique<SoundChannel>(*backend);
    channel->play(tone_.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(server_.playsASample(), 5000);
    server_.signal(SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(errors.lines().size(), 1, 5000);
    if (hanging) {
      const int sockets = socketsOpen();
      QVERIFY(server_.start(false));
      server_.signal(SIGSTOP);
      // The game's next try is connected, and waits for an answer that does not come.
      QTRY_VERIFY_WITH_TIMEOUT(socketsOpen() > sockets, 5000);
    }
    channel->play(tone_.toStdString());
    channel.reset();
    backend.reset();
  }

 private:
  QTemporaryDir dir_;
  SoundServer server_{dir_.path()};
  const QString tone_ = dir_.filePath("tone.wav");
};

QTEST_MAIN(ServerFaultsTest)
#include "server_faults_test.moc"
