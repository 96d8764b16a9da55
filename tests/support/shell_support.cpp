// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shell_support.h"

#include <QDir>
#include <QFile>

namespace korvelin::testing {

namespace {

// Writes its plays and stops into a record shared with the backend's list, so the counts stay
// readable after the effect is destroyed; alive turns false at that moment.
class RecordedEffect : public SoundEffect {
 public:
  explicit RecordedEffect(std::shared_ptr<RecordingSoundBackend::Effect> record)
      : record_(std::move(record)) {}
  ~RecordedEffect() override { record_->alive = false; }
  RecordedEffect(const RecordedEffect&) = delete;
  RecordedEffect& operator=(const RecordedEffect&) = delete;
  void play() override { ++record_->plays; }
  void stop() override { ++record_->stops; }

 private:
  std::shared_ptr<RecordingSoundBackend::Effect> record_;
};

}  // namespace

Answer ScriptedDialog::ask(const Message& message) {
  asked.push_back(message);
  // The message is already in `asked` here, and the script is read only afterwards, so the
  // callback can inspect the box and still queue its answer.
  if (whileOpen)
    whileOpen();
  if (answers.empty())
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::unique_ptr<SoundEffect> RecordingSoundBackend::load(const std::string& path) {
  // The record starts alive with no plays or stops; loading one path twice gives two separate
  // records.
  effects.push_back(std::make_shared<Effect>(Effect{path}));
  return std::make_unique<RecordedEffect>(effects.back());
}

ProgramFolder::ProgramFolder() {
  QDir root(dir_.path());
  root.mkpath("Data");
  root.mkpath("Geluid");
  root.mkpath("Beeld");
  // The smallest sound the channel will play: a WAV of two silent 16-bit samples.
  const QByteArray wav = QByteArray::fromHex(
      "524946462800000057415645"                          // RIFF, WAVE
      "666d7420100000000100010044ac00008858010002001000"  // fmt: PCM, mono, 44.1 kHz, 16 bits
      "646174610400000000000000");                        // data: two samples
  for (const char* name :
       {"geraakt2.wav", "paletje.wav", "geraakt.wav", "verloren.wav", "tada.wav"}) {
    QFile sound(root.filePath(QString("Geluid/") + name));
    sound.open(QIODevice::WriteOnly);
    sound.write(wav);
  }
  QFile::copy(KORVELIN_ASSETS_DIR "/Beeld/clown.gif", root.filePath("Beeld/clown.gif"));
  writeLevel("3600,1560,2\r\n3600,2160,3\r\n");
}

void ProgramFolder::writeLevel(const QString& lines) const {
  // Truncate drops the former level, so a test can replace the one the constructor wrote.
  QFile level(QDir(dir_.path()).filePath("Data/morvLevel11"));
  level.open(QIODevice::WriteOnly | QIODevice::Truncate);
  level.write(lines.toUtf8());
}

namespace {

Options withCounts(std::uint64_t countsPerSecond) {
  Options options;
  options.countsPerSecond = countsPerSecond;
  return options;
}

}  // namespace

Shell::Shell(std::uint64_t countsPerSecond) : Shell(withCounts(countsPerSecond)) {}

Shell::Shell(const Options& options) {
  // Built in the body once the other members exist. As the last declared member it is destroyed
  // first, so the folder, channel, dialog and clock outlast it. The callback captures this
  // object's address, so the Shell must stay where it is.
  shell = std::make_unique<GameShell>(options, folder.path().toStdString(), channel, dialog, clock,
                                      [this](int status) { endStatuses.push_back(status); });
}

void Shell::runPasses(int passes) {
  PassScheduler& scheduler = shell->scheduler();
  for (int i = 0; i < passes; ++i) {
    // The interval is read anew each round, so a pace changed by one pass counts for the next.
    clock.now += scheduler.passIntervalNs();
    const std::uint64_t before = shell->game().passesRun();
    scheduler.wake();
    // A pass put off for a waiting key comes at the next turn of the event loop.
    if (shell->game().passesRun() == before)
      scheduler.wake();
  }
}

}  // namespace korvelin::testing
