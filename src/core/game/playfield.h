// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// Fixed measures of the playfield, in twips.
namespace korvelin {

// The design screen the game is laid out on; the front end scales it to the real window.
inline constexpr float kScreenWidth = 12000;
inline constexpr float kScreenHeight = 9000;

inline constexpr float kBrickWidth = 450;
inline constexpr float kBrickHeight = 225;

// Where the paddle rests: its top never changes, and every new ball starts from this left edge.
inline constexpr float kPaddleTop = 6840;
inline constexpr float kPaddleHome = 4920;

// The red floor line: a ball whose bottom passes it is lost.
inline constexpr float kFloorTop = 7320;

// Medium difficulty is the window's design state.
inline constexpr float kMediumPaddleWidth = 2040;
inline constexpr float kMediumBallSize = 240;

// The ball's steps at the start of a game, in twips per pass. Nothing else sets StepY, so its
// size stays this for the whole game.
inline constexpr double kStartStepX = 100;
inline constexpr double kStartStepY = -100;
// A paddle bounce makes StepX a whole number from minus to plus this range, exclusive, by where
// the ball met the paddle, plus a tilt to the right.
inline constexpr double kDeflectionRange = 100;
inline constexpr double kDeflectionTilt = 10;

struct DifficultySizes {
  float paddleWidth;
  float ballSize;
};

// Indexed by Difficulty: easy, medium, hard.
inline constexpr std::array<DifficultySizes, 3> kDifficultySizes{
    {{2640, 360}, {kMediumPaddleWidth, kMediumBallSize}, {1320, 180}}};

}  // namespace korvelin
