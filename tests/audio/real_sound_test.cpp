// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays through a real PulseAudio daemon whose only sink is a null sink, and listens to the
// sink's monitor. Skipped where pulseaudio is not installed.
#include <signal.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "audio/pulse_sound_backend.h"
#include "game/frm_morvane.h"
#include "replay/scripted_platform.h"
#include "sound/sound_channel.h"

using namespace korvelin;

namespace {

constexpr int kRate = 44100;

// How a WAV file holds its samples.
struct WavFormat {
  quint16 code;  // 1 integer PCM, 3 floating point
  quint16 bits;
  quint16 channels;
};
constexpr WavFormat kMono16{1, 16, 1};

// A WAV of a pure tone, with trailing silence.
void writeTone(const QString& path, double hertz, double seconds, WavFormat format = kMono16) {
  const int tone = static_cast<int>(seconds * kRate);
  const int samples = tone + kRate / 4;
  QByteArray data;
  const auto put = [&](auto sample) {
    data.append(reinterpret_cast<const char*>(&sample), sizeof(sample));
  };
  for (int i = 0; i < samples; ++i) {
    const double value = i < tone ? 0.5 * std::sin(2 * std::numbers::pi * hertz * i / kRate) : 0;
    for (int channel = 0; channel < format.channels; ++channel) {
      if (format.code == 3)
        put(static_cast<float>(value));
      else if (format.bits == 8)
        put(static_cast<quint8>(128 + value * 127));
      else if (format.bits == 16)
        put(static_cast<qint16>(value * 32767));
      else
        put(static_cast<qint32>(value * 2147483647));
    }
  }
  QByteArray header;
  const auto put32 = [&](quint32 v) { header.append(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](quint16 v) { header.append(reinterpret_cast<const char*>(&v), 2); };
  const quint16 frameBytes = format.channels * format.bits / 8;
  header.append("RIFF");
  put32(36 + data.size());
  header.append("WAVEfmt ");
  put32(16);
  put16(format.code);
  put16(format.channels);
  put32(kRate);
  put32(kRate * frameBytes);
  put16(frameBytes);
  put16(format.bits);
  header.append("data");
  put32(data.size());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(header + data);
}

// Amplitude of one frequency in the last tenth of a second of 16-bit mono samples (Goertzel).
double amplitude(const QByteArray& recording, double hertz) {
  const int n = kRate / 10;
  const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
  const qsizetype count = recording.size() / 2;
  if (count < n)
    return 0;
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / kRate);
  double s1 = 0;
  double s2 = 0;
  for (qsizetype i = count - n; i < count; ++i) {
    const double s = samples[i] / 32768.0 + coefficient * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / n;
}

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

}  // namespace

class RealSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const char* tool : {"pulseaudio", "pacat", "parec", "pactl"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty())
        QSKIP("PulseAudio is not installed");
    }
    const QString socket = dir_.filePath("native");
    qputenv("PULSE_RUNTIME_PATH", dir_.filePath("run").toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    server_.start("pulseaudio",
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                   "--load=module-null-sink sink_name=probe",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
    // Without a stream playing, the monitor delivers in 2-second blocks.
    keepAlive_.setStandardInputFile("/dev/zero");
    keepAlive_.start("pacat", {"--playback", "-d", "probe", "--raw", "--format=s16le",
                               "--rate=44100", "--channels=1"});
    recorder_.start("parec", {"-d", "probe.monitor", "--raw", "--format=s16le", "--rate=44100",
                              "--channels=1", "--latency-msec=20"});
    connect(&recorder_, &QProcess::readyReadStandardOutput, this,
            [this] { recording_ += recorder_.readAllStandardOutput(); });
    QTRY_VERIFY_WITH_TIMEOUT(recording_.size() > kRate, 10000);
  }

  void cleanupTestCase() {
    for (QProcess* process : {&recorder_, &keepAlive_, &server_}) {
      process->kill();
      process->waitForFinished();
    }
  }

  void aNewSoundCutsOffTheOld_data() {
    QTest::addColumn<bool>("oldHeard");
    QTest::newRow("once the old is heard") << true;
    QTest::newRow("before the server has answered for the old") << false;
  }

  // Catches silence where a sound should play, two sounds heard at once, and an effect the
  // server starts after the game has asked for the next, whose late answer must not leave it
  // playing beside the new one.
  void aNewSoundCutsOffTheOld() {
    QFETCH(bool, oldHeard);
    const QString low = dir_.filePath(QString("low-%1.wav").arg(oldHeard));
    const QString high = dir_.filePath(QString("high-%1.wav").arg(oldHeard));
    writeTone(low, 440, 3);
    writeTone(high, 1320, 1);
    PulseSoundBackend backend;
    SoundChannel channel(backend);
    if (!oldHeard) {
      // Both in the server first, so that each is asked for at once.
      for (const QString& tone : {low, high}) {
        channel.play(tone.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, tone == low ? 440 : 1320) > 0.2, 5000);
      }
    }

    channel.play(low.toStdString());
    if (oldHeard)
      QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 440) > 0.2, 5000);
    channel.play(high.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 1320) > 0.2, 5000);
    // A fifth of a second later, only the new sound is heard.
    const qsizetype heard = recording_.size();
    QTRY_VERIFY_WITH_TIMEOUT(recording_.size() > heard + kRate / 5, 5000);
    QVERIFY(amplitude(recording_, 1320) > 0.2);
    QVERIFY2(amplitude(recording_, 440) < 0.02, "the first sound plays on");
  }

  // Catches a game that, gone, leaves its effect sounding or its samples in the user's sound
  // server, which would otherwise keep both.
  void theEndLeavesNothingInTheServer() {
    const QString tone = dir_.filePath("end.wav");
    writeTone(tone, 1040, 10);
    const QStringList before = cachedSamples();
    {
      PulseSoundBackend backend;
      SoundChannel channel(backend);
      channel.play(tone.toStdString());
      QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 1040) > 0.2, 5000);
      QCOMPARE(cachedSamples().size(), before.size() + 1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 1040) < 0.02, 2000);
    QCOMPARE(cachedSamples(), before);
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
    QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, hertz) > 0.2, 5000);
  }

  // Catches a sound lost because its folder's name is not UTF-8, which the toolkit's file
  // names cannot spell.
  void aSoundInAFolderNamedInOtherBytesIsHeard() {
    const std::string folder = dir_.filePath("snd-").toStdString() + "\xe9\xff";
    QVERIFY(std::filesystem::create_directory(folder));
    const QString tone = dir_.filePath("tone.wav");
    writeTone(tone, 660, 1);
    std::filesystem::rename(tone.toStdString(), folder + "/geraakt.wav");
    PulseSoundBackend backend;
    SoundChannel channel(backend);
    channel.play(folder + "/geraakt.wav");
    QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 660) > 0.2, 5000);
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
    QVERIFY(amplitude(recording_, 990) < 0.02);
    while (game.state.Score == 0 && game.passesRun() < 100) {
      game.deliverCounts(game.pacer().countsUntilNextPass());
    }
    QCOMPARE(platform.sounds.back(), (folder + "/Geluid/geraakt.wav").toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 990) > 0.2, 5000);
  }

  // Catches a game that cannot end while the sound server hangs (stopped, or swamped): asking
  // for sounds and closing the audio layer never wait for the server.
  void theEndNeverWaitsForAHangingServer() {
    const QString tone = dir_.filePath("long.wav");
    writeTone(tone, 880, 3);
    auto backend = std::make_unique<PulseSoundBackend>();
    auto channel = std::make_unique<SoundChannel>(*backend);
    channel->play(tone.toStdString());
    QTRY_VERIFY_WITH_TIMEOUT(amplitude(recording_, 880) > 0.2, 5000);
    const pid_t server = static_cast<pid_t>(server_.processId());
    ::kill(server, SIGSTOP);
    for (int i = 0; i < 20; ++i) channel->play(tone.toStdString());
    channel.reset();
    backend.reset();
    ::kill(server, SIGCONT);
  }

 private:
  // The names in the server's sample cache.
  static QStringList cachedSamples() {
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "samples"});
    pactl.waitForFinished();
    QStringList names;
    for (const QString& line :
         QString(pactl.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
      names << line.section('\t', 1, 1);
    return names;
  }

  QTemporaryDir dir_;
  QProcess server_;
  QProcess keepAlive_;
  QProcess recorder_;
  QByteArray recording_;
};

QTEST_MAIN(RealSoundTest)
#include "real_sound_test.moc"
