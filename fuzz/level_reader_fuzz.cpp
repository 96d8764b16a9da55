// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a level file in, bricks out: the reader must end quietly on anything.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "levels/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxBricks = 100;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const korvelin::LevelRead read = korvelin::readLevel(in, kMaxBricks);
  if (read.bricks.size() > kMaxBricks)
    std::abort();
  for (const korvelin::BrickRecord& brick : read.bricks) {
    if (!std::isfinite(brick.Top) || !std::isfinite(brick.Left) || !std::isfinite(brick.code)) {
      std::abort();
    }
  }
  return 0;
}
