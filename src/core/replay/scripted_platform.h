// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/platform.h"
#include "game/playfield.h"

namespace korvelin {

// The game's outside without a window or a sound: what the game asks for is kept, and message
// boxes are answered at once from a script. Headless replays run on it, and so do the core's
// tests and benchmarks.
class ScriptedPlatform : public Platform {
 public:
  using Answerer = std::function<Answer(const Message& message)>;

  explicit ScriptedPlatform(std::string folder) : folder_(std::move(folder)) {}

  float screenWidth() const override { return width; }
  std::string programFolder() const override { return folder_; }
  void playSound(const std::string& path) override { sounds.push_back(path); }
  Answer showMessage(const Message& message) override;
  void window(WindowCommand command) override { windowCommands.push_back(command); }
  // Without a clock no level file is ever old enough to be kept: each load reads it.
  std::int64_t fileTimeNow() const override { return fileClock ? fileClock->fileTimeNow() : 0; }

  // The file names of the sounds requested, in order.
  std::vector<std::string> soundFiles() const;
  // Forgets what the game asked for so far, so that a long run holds only what it looks at.
  void forget();

  float width = kScreenWidth;
  std::vector<std::string> sounds;
  std::vector<Message> messages;
  // Boxes are answered from `answers` in turn; once it is empty, by `answerer`; without one,
  // with OK.
  std::deque<Answer> answers;
  Answerer answerer;
  std::vector<WindowCommand> windowCommands;
  const FileClock* fileClock = nullptr;

 private:
  std::string folder_;
};

}  // namespace korvelin
