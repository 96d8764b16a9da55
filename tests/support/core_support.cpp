// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/core_support.h"

#include <sys/stat.h>

#include <fstream>
#include <random>

namespace korvelin::testing {

ProgramFolder::ProgramFolder() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() / ("korvelin-test-" + std::to_string(seed()));
  std::filesystem::create_directories(path_ / "Data");
}

ProgramFolder::~ProgramFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string levelText(const std::vector<BrickRecord>& bricks) {
  return formatLevel(bricks);
}

void ProgramFolder::writeLevel(const std::string& name, const std::string& text) const {
  std::ofstream(dataFile(name), std::ios::binary) << text;
}

namespace {

// Joins seconds and nanoseconds into one count, so 2 s and 5 ns give 2'000'000'005. A failed stat
// marks the test as failed without ending it, and the zeroed status then gives 0.
std::int64_t changeTime(const std::filesystem::path& file) {
  struct stat status = {};
  if (::stat(file.c_str(), &status) != 0)
    ADD_FAILURE() << "cannot look at " << file;
  return std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec;
}

}  // namespace

void ProgramFolder::awaitNewerFileTimes(const std::filesystem::path& file) const {
  const std::int64_t last = changeTime(file);
  const std::filesystem::path probe = path_ / "clock-probe";
  // Each round rewrites the probe so that the file system stamps it afresh, until its stamp is
  // strictly later than the file's; an equal one is still the same tick.
  do {
    std::ofstream(probe, std::ios::binary) << 'x';
  } while (changeTime(probe) <= last);
  std::filesystem::remove(probe);
}

void FakeFileClock::setAfterChangeOf(const std::filesystem::path& file, std::int64_t milliseconds) {
  now_ = changeTime(file) + milliseconds * 1'000'000;
}

void GameTest::startWith(const std::vector<BrickRecord>& bricks) {
  folder.writeLevel("morvLevel11", levelText(bricks));
  frm.Start();
  // Drops the sounds gathered during Start, so a test sees only its own.
  platform.sounds.clear();
}

void GameTest::placeBall(float left, float top, double stepX, double stepY) {
  frm.state.BallHeld = false;
  ball().Left = left;
  ball().Top = top;
  frm.state.StepX = stepX;
  frm.state.StepY = stepY;
}

}  // namespace korvelin::testing
