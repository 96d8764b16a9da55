// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/frm_morvane.h"
#include "levels/level_cache.h"
#include "levels/level_file.h"
#include "levels/level_writer.h"
#include "replay/scripted_platform.h"

namespace korvelin::testing {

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
  // Returns once the file system's clock has moved past the last change of `file`, so that a
  // change made now gives it other times: they tick in steps of a few milliseconds.
  void awaitNewerFileTimes(const std::filesystem::path& file) const;

 private:
  std::filesystem::path path_;
};

// The time that file times are told in, standing where a test puts it.
class FakeFileClock : public FileClock {
 public:
  std::int64_t fileTimeNow() const override { return now_; }
  // Puts the clock `milliseconds` after the last change of `file`.
  void setAfterChangeOf(const std::filesystem::path& file, std::int64_t milliseconds);

 private:
  std::int64_t now_ = 0;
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
  ScriptedPlatform platform;
  Morvane module;
  frmMorvane frm;
};

}  // namespace korvelin::testing
