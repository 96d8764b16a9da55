// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace korvelin {

// Program-wide values that outlast the main window's reset (the game's module `Morvane`).
struct Morvane {
  std::int16_t ChosenSeries = 0;  // the series last chosen on the menu; Start sets it to 1
};

// Values of `Difficulty`.
inline constexpr std::int16_t kEasy = 0;
inline constexpr std::int16_t kMedium = 1;
inline constexpr std::int16_t kHard = 2;

// The main window's fields: the whole state of a game. Their names are the game's own.
struct GameState {
  bool Pauzeren = false;      // paused: P sets it, V clears it; the pass does nothing meanwhile
  double StepX = 0;           // the ball's move across per pass, in twips; positive is rightwards
  double StepY = 0;           // the ball's move down per pass, in twips; negative is upwards
  std::int16_t Lives = 0;     // chances left ("kansen"), 4 at the start of a game
  std::string PaddleDir;      // the arrow key held: "left", "right" or empty
  std::int16_t FastMove = 0;  // 1 while the space bar is held: the paddle moves faster
  bool BallHeld = false;      // the ball rests on the paddle until Up launches it
  std::string AppPath;        // the program folder, which holds Data, Geluid and Beeld
  std::int16_t Level = 0;     // the level played within the series, 1 to 3
  std::int16_t NextBox = 0;   // the index the next loaded brick gets: bricks are Box(1) to
                              // Box(NextBox - 1)
  bool StopFlag = false;      // set by Stop ("Stoppen"): no pass runs any more
  std::int16_t Difficulty = kMedium;  // kEasy, kMedium or kHard: paddle, ball and points
  std::int32_t Score = 0;             // points this game: 1, 2 or 3 a brick by difficulty
  std::int16_t Series = 0;            // the series played, 1 to 3, taken from ChosenSeries
  std::int16_t BoxIndex = 0;  // the brick the brick pass looks at, or `hos` just knocked out

  bool operator==(const GameState&) const = default;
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
