// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "levels/level_file.h"

namespace korvelin {

enum class Severity { Warning, Error };

enum class ProblemKind {
  Unreachable,    // error: a brick no ball can reach, so the level can never be cleared
  Overlap,        // warning: two bricks overlap (brick and otherBrick)
  UnusualColour,  // warning: a colour code other than 1 to 4 (the brick keeps the template's)
  TooManyBricks,  // error: the game drops the bricks beyond kMaxLevelBricks (brick: the first)
  Misaligned,     // error: a line that does not hold exactly one brick's three values
  StoppedEarly,   // error: reading stops at a faulty value; the bricks after it are dropped
  Unreadable,     // error: the file is missing, no plain file, a link loop or unreadable
};

inline constexpr std::size_t kNoBrick = static_cast<std::size_t>(-1);

struct LevelProblem {
  Severity severity;
  ProblemKind kind;
  std::size_t brick = kNoBrick;       // 0-based index into the bricks
  std::size_t otherBrick = kNoBrick;  // the second brick of an Overlap
  int line = 0, column = 0;           // in the file; 0 when not known (e.g. an unsaved edit)
  friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

// The problems of the bricks as they stand: bricks out of the ball's reach, overlaps, unusual
// colour codes, too many bricks. An overlapping brick is reported once, with one earlier brick
// it overlaps. Runs in about linear time, so an editor can check after every edit.
std::vector<LevelProblem> checkBricks(std::span<const BrickRecord> bricks);

// The problems of a file as read (a missing or unreadable file, reading stopped early, a line
// that is not one brick) and those of its bricks, each with its place in the file, in the
// order of the file.
std::vector<LevelProblem> checkLevelRead(const LevelRead& read);

}  // namespace korvelin
