// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays through a real PulseAudio daemon whose only sink is a null sink, and listens to the
// sink's monitor. Skipped where pulseaudio is not installed.
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "audio/pulse_sound_backend.h"
#include "captured_errors.h"
#include "game/frm_morvane.h"
#include "replay/scripted_platform.h"
#include "sound/sound_channel.h"
#include "sound_server.h"

using namespace korvelin;
using korvelin::testing::CapturedErrors;
using korvelin::testing::SoundServer;
using korvelin::testing::writeTone;

namespace {

// The game's outside with real sound: every request also goes to the real channel.
class SoundingPlatform : public ScriptedPlatform {
 public:
  SoundingPlatform(std::string folder, SoundChannel& channel)
      : ScriptedPlatform(std::move(folder)), channel_(channel) {}

  void playSound(const std::string& path) override {
    ScriptedPlatform::playSound(path);
    channel_.play(path);
  }

 private:
  SoundChannel& channel_;
};

const AudioLibraries* real = nullptr;  // the client library itself

// A request of the game's that the client library refuses, given an argument it takes for
// invalid, so that the refusal comes with the library's own reason.
struct Refusal {
  const char* request;
  void (*refuse)(AudioLibraries& libraries);
};
const Refusal kRefusals[] = {
    {"a stream for a sound",
     [](AudioLibraries& libraries) {
       libraries.pa_stream_new = [](pa_context* context, const char* name, const pa_sample_spec*,
                                    const pa_channel_map* map) {
         const pa_sample_spec none{};
         return real->pa_stream_new(context, name, &none, map);
       };
     }},
    {"an upload",
     [](AudioLibraries& libraries) {
       libraries.pa_stream_connect_upload = [](pa_stream* stream, std::size_t) {
         return real->pa_stream_connect_upload(stream, 0);
       };
     }},
    {"a sound's bytes",
     [](AudioLibraries& libraries) {
       libraries.pa_stream_write = [](pa_stream* stream, const void* data, std::size_t bytes,
                                      pa_free_cb_t free, std::int64_t, pa_seek_mode_t) {
         return real->pa_stream_write(stream, data, bytes, free, 1, PA_SEEK_ABSOLUTE);
       };
     }},
    {"a sound to play",
     [](AudioLibraries& libraries) {
       libraries.pa_context_play_sample_with_proplist =
           [](pa_context* context, const char*, const char* device, pa_volume_t volume,
              const pa_proplist* properties, pa_context_play_sample_cb_t started, void* backend) {
             return real->pa_context_play_sample_with_proplist(context, "", device, volume,
                                                               properties, started, backend);
           };
     }},
};

}  // namespace

class RealSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!SoundServer::installed())
      QSKIP("PulseAudio is not installed");
    QVERIFY(server_.start());
    std::string problem;
    real = AudioLibraries::open(problem);
    QVERIFY2(real != nullptr, problem.c_str());
  }

  void aNewSoundCutsOffTheOld_data() {
    QTest::addColumn<bool>("oldHeard");
    QTest::newRow("once the old is heard") << true;
    QTest::newRow("before the server has answered for the old") << false;
  }

  // Catches silence where a sound should play, two sounds heard at once, and an effect the
  // server starts after the game has asked for the next, whose late answer must neither leave
  // it playing beside the new one nor end the new one.
  void aNewSoundCutsOffTheOld() {
    QFETCH(bool, oldHeard);
    const QString low = dir_.filePath(QString("low-%1.wav").arg(oldHeard));
    const QString high = dir_.filePath(QString("high-%1.wav").arg(oldHeard));
    // The old sound, cut off, goes silent long before its own end.
    writeTone(low, 440, 10);
    writeTone(high, 1320, 3);
    PulseSoundBackend backend;
    SoundChannel channel(backend);
    if (!oldHeard) {
      // Both in the server first, so that each is asked for at once; and ended, so that the new
      // sound is not taken for the one before it.
      for (const QString& tone : {low, high}) {
        channel.play(tone.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(server_.hears(tone == low ? 440 : 1320), 5000);
      }
      channel.play(dir_.filePath("none.wav").toStdString());
      QTRY_VERIFY_WITH_TIMEOUT(server_.silent(440) && server_.silent(1320), 5000);
    }

    // Held, the server answers for neither sound before the game has asked for both.
    if (!oldHeard)
      server_.signal(SIGSTOP);
    channel.play(low.toStdString());
    if (oldHeard)
      QTRY_VERIFY_WITH_TIMEOUT(server_.hears(440), 5000);
    channel.play(high.toStdString());
    server_.signal(SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(server_.hears(1320), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(server_.silent(440), "the first sound plays on", 5000);
    // A fifth of a second of sound later, only the new sound is heard.
    const double heard = server_.recorded();
    QTRY_VERIFY_WITH_TIMEOUT(server_.recorded() > heard + 0.2, 5000);
    QVERIFY2(server_.hears(1320), "the new sound was ended");
    QVERIFY2(server_.silent(440), "the first sound came back");
  }

  // Catches a game that, gone, leaves its effect sounding or its samples in the user's sound
  // server, which would otherwise keep both.
  void theEndLeavesNothingInTheServer() {
    const QString tone = dir_.filePath("end.wav");
    writeTone(tone, 1040, 10);
    const QStringList before = server_.cachedSamples();
    {
      PulseSoundBackend backend;
      SoundChannel channel(backend);
      channel.play(tone.toStdString());
      QTRY_VERIFY_WITH_TIMEOUT(server_.hears(1040), 5000);
      QCOMPARE(server_.cachedSamples().size(), before.size() + 1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(server_.silent(1040), 2000);
    QCOMPARE(server_.cachedSamples(), before);
  }

  void everyFormatTheGameTakesIsHeard_data() {
    QTest::addColumn<quint16>("code");
    QTest::addColumn<quint16>("bits");
    QTest::addColumn<quint16>("channels");
    QTest::addColumn<double>("hertz");
    QTest::newRow("8-bit") << quint16{1} << quint16{8} << quint16{1} << 560.0;
    QTest::newRow("16-bit stereo") << quint16{1} << quint16{16} << quint16{2} << 740.0;
    QTest::newRow("32-bit") << quint16{1} << quint16{32} << quint16{1} << 1100.0;
    QTest::newRow("32-bit float stereo") << quint16{3} << quint16{32} << quint16{2} << 1210.0;
  }

  // Catches a sample format the game's file check lets through that then plays as silence or
  // noise: each is heard as its tone.
  void everyFormatTheGameTakesIsHeard() {
    QFETCH(quint16, code);
    QFETCH(quint16, bits);
    QFETCH(quint16, channels);
    QFETCH(double, hertz);
    const QString path = dir_.filePath(QString("%1.wav").arg(hertz));
    writeTone(path, hertz, 1, {code, bits, channels});
    PulseSoundBackend backend;
    SoundChannel channel(backend);
    channel.play(path.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(server_.hears(hertz), 5000);
  }

  // Catches a sound lost because its folder's name is not UTF-8, which the toolkit's file
  // names cannot spell.
  void aSoundInAFolderNamedInOtherBytesIsHeard() {
    const std::string folder = dir_.filePath("snd-").toStdString() + "\xe9\xff";
    QVERIFY(std::filesystem::create_directory(folder));
    const QString tone = dir_.filePath("tone.wav");
    writeTone(tone, 660, 1);
    std::filesystem::rename(tone.toStdString(), folder + "/geraakt.wav");
    {
      PulseSoundBackend backend;
      SoundChannel channel(backend);
      channel.play(folder + "/geraakt.wav");
      QTRY_VERIFY_WITH_TIMEOUT(server_.hears(660), 5000);
    }
    // The temporary folder cannot spell it either, to remove it.
    std::filesystem::remove_all(folder);
  }

  // Catches a brick hit that never reaches the speakers: the whole road from the game's pass
  // through its sound request to the audio server.
  void aBrickHitIsHeard() {
    const QString folder = dir_.filePath("game");
    QDir().mkpath(folder + "/Data");
    QDir().mkpath(folder + "/Geluid");
    writeTone(folder + "/Geluid/geraakt.wav", 990, 1);
    QFile level(folder + "/Data/morvLevel11");
    QVERIFY(level.open(QIODevice::WriteOnly));
    // Straight in the path of the ball launched from the paddle, and one far out of it.
    level.write("5700,6400,4\r\n-9000,-9000,2\r\n");
    level.close();

    PulseSoundBackend backend;
    SoundChannel channel(backend);
    SoundingPlatform platform(folder.toStdString(), channel);
    Morvane module;
    frmMorvane game(platform, module);
    game.Start();
    game.keyDown(kKeyUp);
    QVERIFY(server_.silent(990));
    while (game.state.Score == 0 && game.passesRun() < 100) {
      game.deliverCounts(game.pacer().countsUntilNextPass());
    }
    QCOMPARE(platform.sounds.back(), (folder + "/Geluid/geraakt.wav").toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(server_.hears(990), 5000);
  }

  // Catches a request the client library refuses that crashes the game (libpulse asserts on
  // what it handed back as nothing), or that leaves it silent without a word: each is one line
  // with the library's reason, and the game plays on and ends.
  void aRefusedRequestIsOneLineWithItsReason() {
    const QString tone = dir_.filePath("refused.wav");
    writeTone(tone, 1480, 1);
    for (const Refusal& refusal : kRefusals) {
      AudioLibraries refusing = *real;
      refusal.refuse(refusing);
      CapturedErrors errors;
      {
        PulseSoundBackend backend(&refusing);
        SoundChannel channel(backend);
        channel.play(tone.toStdString());
        QTRY_VERIFY2_WITH_TIMEOUT(!errors.lines().isEmpty(), refusal.request, 5000);
        for (int i = 0; i < 10; ++i) channel.play(tone.toStdString());
      }
      const QStringList lines = errors.lines();
      QVERIFY2(lines.size() == 1, qPrintable(refusal.request + (": " + lines.join(" | "))));
      QVERIFY2(lines[0].startsWith("korvelin: the sound server did not take ") &&
                   lines[0].contains("(Invalid argument)"),
               qPrintable(lines[0]));
      QTRY_VERIFY_WITH_TIMEOUT(server_.silent(1480), 5000);
    }
  }

  // Catches sound lost where files may not grow (ulimit -f, with SIGXFSZ ignored): libpulse's
  // shared memory is a file 64 MiB long, and without it the client copies the sounds.
  void aFileSizeLimitKeepsTheSound() {
    const QString tone = dir_.filePath("limited.wav");
    writeTone(tone, 1180, 2);
    QProcess limited;
    limited.start(KORVELIN_LIMITED_SOUND, {"file-size"});
    QVERIFY(limited.waitForStarted());
    limited.write((tone + "\n").toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(server_.hears(1180), 5000);
    limited.closeWriteChannel();
    QVERIFY(limited.waitForFinished(20000));
    const QString errors = limited.readAllStandardError();
    QCOMPARE(limited.exitStatus(), QProcess::NormalExit);
    QVERIFY2(limited.exitCode() == 0, qPrintable(errors));
    QVERIFY2(!errors.contains("korvelin:"), qPrintable(errors));
  }

  // Catches a game that cannot end while the sound server hangs (stopped, or swamped): asking
  // for sounds and closing the audio layer never wait for the server.
  void theEndNeverWaitsForAHangingServer() {
    const QString tone = dir_.filePath("long.wav");
    writeTone(tone, 880, 3);
    auto backend = std::make_unique<PulseSoundBackend>();
    auto channel = std::make_unique<SoundChannel>(*backend);
    channel->play(tone.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(server_.hears(880), 5000);
    server_.signal(SIGSTOP);
    for (int i = 0; i < 20; ++i) channel->play(tone.toStdString());
    channel.reset();
    backend.reset();
    server_.signal(SIGCONT);
  }

 private:
  QTemporaryDir dir_;
  SoundServer server_{dir_.path()};
};

QTEST_MAIN(RealSoundTest)
#include "real_sound_test.moc"
