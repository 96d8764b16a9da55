// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace korvelin {

// Program-wide values that outlast the main window's reset.
struct Morvane {
  std::int16_t ChosenSeries = 0;
};

// Values of `Difficulty`.
inline constexpr std::int16_t kEasy = 0;
inline constexpr std::int16_t kMedium = 1;
inline constexpr std::int16_t kHard = 2;

// The main window's fields: the whole state of a game.
struct GameState {
  bool Pauzeren = false;
  double StepX = 0;
  double StepY = 0;
  std::int16_t Lives = 0;
  std::string PaddleDir;  // "left", "right" or empty
  std::int16_t FastMove = 0;
  bool BallHeld = false;
  std::string AppPath;
  std::int16_t Level = 0;
  std::int16_t NextBox = 0;
  bool StopFlag = false;
  std::int16_t Difficulty = kMedium;
  std::int32_t Score = 0;
  std::int16_t Series = 0;
  std::int16_t BoxIndex = 0;
};

// Virtual-key codes of the keys the game listens to.
enum KeyCode : std::int16_t {
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyP = 80,
  kKeyV = 86,
};

}  // namespace korvelin
