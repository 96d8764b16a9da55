// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "game/frm_morvane.h"
#include "levels/level_file.h"
#include "levels/level_writer.h"

namespace korvelin::testing {

// Records what the game asks of the outside and answers message boxes from a script.
class FakePlatform : public Platform {
 public:
  explicit FakePlatform(std::string folder) : folder_(std::move(folder)) {}

  float screenWidth() const override { return width; }
  std::string programFolder() const override { return folder_; }
  void playSound(const std::string& path) override { sounds.push_back(path); }
  Answer showMessage(const Message& message) override;
  void window(WindowCommand command) override { windowCommands.push_back(command); }

  // The file names of the sounds requested, in order.
  std::vector<std::string> soundFiles() const;

  float width = 12000;
  std::vector<std::string> sounds;
  std::vector<Message> messages;
  std::deque<Answer> answers;  // answered in turn; OK when empty
  std::vector<WindowCommand> windowCommands;

 private:
  std::string folder_;
};

// A program folder of its own for each test, removed afterwards.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path dataFile(const std::string& name) const { return path_ / "Data" / name; }
  void writeLevel(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// A level file's text for bricks written as a braced list.
std::string levelText(const std::vector<BrickRecord>& bricks);

// A game begun with Start on a level of the given bricks, the ball launched or held.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : platform(folder.path().string()), frm(platform, module) {}

  void startWith(const std::vector<BrickRecord>& bricks);
  // A brick the ball never reaches, so that a level is not cleared under a test's feet.
  static BrickRecord farBrick() { return {-9000, -9000, 2}; }
  // Runs exactly one pass.
  void pass() { frm.deliverCounts(frm.pacer().countsUntilNextPass()); }
  Sprite& ball() { return frm.window.imgBalletje; }
  Sprite& paddle() { return frm.window.imgPaletje; }
  void placeBall(float left, float top, double stepX, double stepY);

  ProgramFolder folder;
  FakePlatform platform;
  Morvane module;
  frmMorvane frm;
};

}  // namespace korvelin::testing
