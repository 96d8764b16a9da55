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
  Overlap,        // warning: a brick overlaps earlier bricks (brick and overlapped)
  UnusualColour,  // warning: a colour code other than 1 to 4 (the brick keeps the template's)
  TooManyBricks,  // error: the game drops the bricks beyond kMaxLevelBricks (brick: the first)
  NoBricks,       // warning: the level is empty, so the game moves on as soon as play begins
  Misaligned,     // error: a line that does not hold exactly one brick's three values
  StoppedEarly,   // error: reading stops at a faulty value; the bricks after it are dropped
  Unreadable,     // error: the file is missing, no plain file, a link loop or unreadable
};

inline constexpr std::size_t kNoBrick = static_cast<std::size_t>(-1);

// An overlap names this many of the bricks it overlaps; a stack of thousands counts the rest.
inline constexpr std::size_t kNamedOverlaps = 10;

struct LevelProblem {
  Severity severity;
  ProblemKind kind;
  std::size_t brick = kNoBrick;  // 0-based index into the bricks
  // For an Overlap: the earlier bricks it overlaps, the first kNamedOverlaps of them in file
  // order, and how many there are in all.
  std::vector<std::size_t> overlapped = {};
  std::size_t overlappedCount = 0;
  int line = 0, column = 0;             // in the file; 0 when not known (e.g. an unsaved edit)
  LevelFault fault = LevelFault::None;  // for StoppedEarly and Unreadable: what went wrong
  friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

// The problems of the bricks as they stand: bricks out of the ball's reach, overlaps, unusual
// colour codes, too many bricks, none at all. Only the bricks the game loads are looked at:
// beyond kMaxLevelBricks there is one problem, at the first brick dropped. Runs in about
// linear time when the bricks stand on few distinct places per brick-sized cell, as drawn and
// stacked levels do, so an editor can check after every edit.
std::vector<LevelProblem> checkBricks(std::span<const BrickRecord> bricks);

// The problems of the file itself as read: it cannot be read, reading stopped early, a line
// that is not one brick. What lies past the place where the game stops reading for too many
// bricks does not count, so a file read whole and one read to one brick past the bound agree.
std::vector<LevelProblem> fileProblems(const LevelRead& read);

// Both of the above for a file as read, each with its place in the file, in the order of the
// file. An editor that shows fileProblems() of the file it opened and checkBricks() of its
// unedited bricks shows the same problems.
std::vector<LevelProblem> checkLevelRead(const LevelRead& read);

}  // namespace korvelin
