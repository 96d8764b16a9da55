// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a level file in, bricks out: the reader must end quietly on anything, the
// checker must point only at bricks and places that exist, and writing the bricks read must
// give them back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "levels/level_file.h"
#include "levels/level_problems.h"
#include "levels/level_writer.h"

namespace {

korvelin::LevelRead read(const std::string& text, std::size_t maxBricks) {
  std::istringstream in(text);
  return korvelin::readLevel(in, maxBricks);
}

void require(bool holds) {
  if (!holds)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxBricks = 100;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const korvelin::LevelRead level = read(text, kMaxBricks);
  require(level.bricks.size() <= kMaxBricks);
  require(level.brickStarts.size() == level.bricks.size());
  for (const korvelin::BrickRecord& brick : level.bricks) {
    require(std::isfinite(brick.Top) && std::isfinite(brick.Left) && std::isfinite(brick.code));
  }

  for (const korvelin::LevelProblem& problem : korvelin::checkLevelRead(level)) {
    require(problem.brick == korvelin::kNoBrick || problem.brick < level.bricks.size());
    for (std::size_t other : problem.overlapped) require(other < problem.brick);
    require(problem.overlapped.size() <= problem.overlappedCount);
    require(problem.kind == korvelin::ProblemKind::Unreadable ||
            problem.kind == korvelin::ProblemKind::NoBricks || problem.line > 0);
  }

  const std::string written = korvelin::formatLevel(level.bricks);
  const korvelin::LevelRead again = read(written, kMaxBricks);
  require(again.fault == korvelin::LevelFault::None && again.misaligned.line == 0);
  require(again.bricks == level.bricks);
  require(korvelin::formatLevel(again.bricks) == written);
  return 0;
}
