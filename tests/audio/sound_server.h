// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace korvelin::testing {

// A PulseAudio daemon of the test's own, whose only sink is a null sink, and a recording of
// what that sink plays, read from its monitor. Every client the test process makes, and its
// children, find this daemon through the environment. The daemon can be stopped and started
// again at the same place, as a player restarts theirs; the recording takes about two seconds
// to begin after each start (the null sink's first block), which a test that needs no more
// than what the server plays goes without.
class SoundServer {
 public:
  explicit SoundServer(const QString& folder);
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  // Whether PulseAudio and its tools are there to be run.
  static bool installed();
  // Starts the daemon, and the recording if asked for; false when either does not come up
  // within 10 s.
  bool start(bool record = true);
  // Sends the daemon `signal`; after SIGTERM or SIGKILL, waits for it to end.
  void signal(int number);
  bool running() const { return daemon_.state() == QProcess::Running; }

  // Amplitude of one frequency in the last tenth of a second recorded (0.5 for the tones of
  // writeTone()).
  double amplitude(double hertz) const;
  bool hears(double hertz) const { return amplitude(hertz) > 0.2; }
  bool silent(double hertz) const { return amplitude(hertz) < 0.02; }
  // Seconds of sound recorded since the recording began.
  double recorded() const;
  // The names in the daemon's sample cache.
  QStringList cachedSamples() const;
  // The application names of the daemon's clients.
  QStringList clients() const;
  // Whether the daemon plays a sample from its cache, as it plays the game's effects.
  bool playsASample() const;

 private:
  QString socket_;
  QProcess daemon_;
  QProcess keepAlive_;
  QProcess recorder_;
  QByteArray recording_;
};

// How a WAV file holds its samples.
struct WavFormat {
  quint16 code;  // 1 integer PCM, 3 floating point
  quint16 bits;
  quint16 channels;
};
constexpr WavFormat kMono16{1, 16, 1};

// Writes a WAV of a pure tone at half the full scale, with trailing silence.
void writeTone(const QString& path, double hertz, double seconds, WavFormat format = kMono16);

}  // namespace korvelin::testing
