// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_server.h"

#include <signal.h>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <numbers>

namespace korvelin::testing {

namespace {

// Runs a PulseAudio daemon with a null sink and measures what that sink plays. The constructor
// points this process and its children at a socket in the given folder, so it must come before any
// client connects. While the event loop runs, the recorder's output piles up in recording_, which
// amplitude() and recorded() read; the other queries ask the daemon through pactl. Tones are
// written at this same rate, which must match the --rate arguments in start().
constexpr int kRate = 44100;

// Blocks until pactl ends or Qt's default 30 seconds pass; a failed run gives an empty string,
// which callers see as an empty list.
QString pactl(const QStringList& arguments) {
  QProcess pactl;
  pactl.start("pactl", arguments);
  pactl.waitForFinished();
  return pactl.readAllStandardOutput();
}

}  // namespace

SoundServer::SoundServer(const QString& folder) : socket_(folder + "/native") {
  qputenv("PULSE_RUNTIME_PATH", (folder + "/run").toUtf8());
  qputenv("PULSE_SERVER", ("unix:" + socket_).toUtf8());
  QObject::connect(&recorder_, &QProcess::readyReadStandardOutput,
                   [this] { recording_ += recorder_.readAllStandardOutput(); });
}

SoundServer::~SoundServer() {
  // The clients go before the daemon. kill() sends SIGKILL, which also ends a daemon held by
  // SIGSTOP.
  for (QProcess* process : {&recorder_, &keepAlive_, &daemon_}) {
    process->kill();
    process->waitForFinished();
  }
}

bool SoundServer::installed() {
  for (const char* tool : {"pulseaudio", "pacat", "parec", "pactl"}) {
    if (QStandardPaths::findExecutable(tool).isEmpty())
      return false;
  }
  return true;
}

bool SoundServer::start(bool record) {
  // A killed daemon leaves its socket file behind, and the wait below would take that for the new
  // daemon being ready.
  QFile::remove(socket_);
  // No pid file: one left by a killed daemon would stop the next from starting.
  daemon_.start("pulseaudio",
                {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                 "--use-pid-file=no", "--load=module-null-sink sink_name=probe",
                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
  if (!QTest::qWaitFor([this] { return QFile::exists(socket_); }, 10000))
    return false;
  if (!record)
    return true;
  // Without a stream playing, the monitor delivers in 2-second blocks.
  keepAlive_.setStandardInputFile("/dev/zero");
  keepAlive_.start("pacat", {"--playback", "-d", "probe", "--raw", "--format=s16le", "--rate=44100",
                             "--channels=1"});
  recorder_.start("parec", {"-d", "probe.monitor", "--raw", "--format=s16le", "--rate=44100",
                            "--channels=1", "--latency-msec=20"});
  // recording_ keeps the sound of earlier runs, so the half second (44100 bytes) is counted from
  // here. qWaitFor runs the event loop, which lets the recorder's output arrive.
  const double before = recorded();
  return QTest::qWaitFor([&] { return recorded() > before + 0.5; }, 10000);
}

void SoundServer::signal(int number) {
  if (!running())
    return;
  ::kill(static_cast<pid_t>(daemon_.processId()), number);
  // Waiting here makes running() false on return, so start() can follow at once. Other signals,
  // such as SIGSTOP, return without waiting.
  if (number == SIGTERM || number == SIGKILL) {
    daemon_.waitForFinished();
    // Its clients end with it.
    keepAlive_.waitForFinished();
    recorder_.waitForFinished();
    // Picks up output that the readyRead handler has not taken yet.
    recording_ += recorder_.readAllStandardOutput();
  }
}

// Goertzel's algorithm over the last tenth of a second of 16-bit mono samples.
double SoundServer::amplitude(double hertz) const {
  // 4410 samples make the bins 10 Hz apart, so a tone at a multiple of 10 fits whole cycles (440
  // Hz has 44) and hardly leaks into other tones.
  const int n = kRate / 10;
  const auto* samples = reinterpret_cast<const qint16*>(recording_.constData());
  const qsizetype count = recording_.size() / 2;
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
  // Rounding can push the power just below zero, hence the max. Scaling by 2/n gives the sine's
  // peak, so a tone from writeTone() played at full volume measures about 0.5.
  return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / n;
}

double SoundServer::recorded() const {
  return recording_.size() / 2.0 / kRate;
}

QStringList SoundServer::cachedSamples() const {
  QStringList names;
  // The name is the second tab-separated field of each line.
  for (const QString& line : pactl({"list", "short", "samples"}).split('\n', Qt::SkipEmptyParts))
    names << line.section('\t', 1, 1);
  return names;
}

bool SoundServer::playsASample() const {
  // This is the driver name PulseAudio gives a cached sample being played, so an ordinary stream
  // such as keepAlive_ does not count.
  return pactl({"list", "short", "sink-inputs"}).contains("play-memblockq.c");
}

QStringList SoundServer::clients() const {
  static const QRegularExpression name(R"re(application\.name = "([^"]*)")re");
  QStringList names;
  for (const auto& match : name.globalMatch(pactl({"list", "clients"}))) names << match.captured(1);
  return names;
}

void writeTone(const QString& path, double hertz, double seconds, WavFormat format) {
  const int tone = static_cast<int>(seconds * kRate);
  // A quarter second of silence follows the tone: 1 second gives 44100 + 11025 = 55125 frames.
  const int samples = tone + kRate / 4;
  QByteArray data;
  const auto put = [&](auto sample) {
    data.append(reinterpret_cast<const char*>(&sample), sizeof(sample));
  };
  for (int i = 0; i < samples; ++i) {
    const double value = i < tone ? 0.5 * std::sin(2 * std::numbers::pi * hertz * i / kRate) : 0;
    for (int channel = 0; channel < format.channels; ++channel) {
      // Code 3 is tested first because float samples are also 32 bits wide and would otherwise be
      // written as integers.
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
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk's header make 36.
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

}  // namespace korvelin::testing
