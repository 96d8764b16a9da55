// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound/sound_channel.h"
#include "shell/clock.h"
#include "shell/game_shell.h"
#include "shell/message_dialog.h"
#include "support/render_support.h"

namespace korvelin::testing {

class FakeClock : public Clock {
 public:
  std::int64_t nowNs() const override { return now; }
  void advanceMs(double ms) { now += static_cast<std::int64_t>(ms * 1e6); }
  std::int64_t now = 1'000'000'000;
};

// Answers message boxes from a script and keeps what they said.
class ScriptedDialog : public MessageDialog {
 public:
  Answer ask(const Message& message) override;

  std::vector<Message> asked;
  std::deque<Answer> answers;       // answered in turn; OK, or No for a question, when empty
  std::function<void()> whileOpen;  // runs while the box is open
};

// Remembers which files were loaded and how each effect was played and stopped.
class RecordingSoundBackend : public SoundBackend {
 public:
  struct Effect {
    std::string path;
    int plays = 0;
    int stops = 0;
    bool alive = true;
  };
  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override { ++prepared; }
  std::vector<std::shared_ptr<Effect>> effects;
  int prepared = 0;
};

// A program folder with one level of bricks, sounds and a farewell picture.
class ProgramFolder {
 public:
  ProgramFolder();
  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.filePath(relative); }
  // "Top,Left,code" lines of level 1 of series 1.
  void writeLevel(const QString& lines) const;

 private:
  QTemporaryDir dir_;
};

// The whole front end with its outside replaced: timers are driven by hand, boxes scripted,
// sounds recorded and the end of the program caught.
struct Shell {
  explicit Shell(std::uint64_t countsPerSecond = 10'000'000);
  explicit Shell(const Options& options);

  // Advances the clock by one pass interval and wakes the scheduler as the event loop would,
  // `passes` times.
  void runPasses(int passes);

  ProgramFolder folder;
  FakeClock clock;
  ScriptedDialog dialog;
  RecordingSoundBackend sounds;
  SoundChannel channel{sounds};
  std::vector<int> endStatuses;
  std::unique_ptr<GameShell> shell;
};

// The top-level window of a type that is open now, or nullptr.
template <typename Window>
Window* openWindow();

}  // namespace korvelin::testing

#include <QApplication>

template <typename Window>
Window* korvelin::testing::openWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
      return window;
  }
  return nullptr;
}
