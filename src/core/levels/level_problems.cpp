// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_problems.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "levels/brick_sprite.h"
#include "levels/level_limits.h"

namespace korvelin {

namespace {

// A cell of a grid as large as a brick. Two bricks that overlap lie in the same or in
// neighbouring cells, and any two bricks of one cell overlap. Kept as doubles, since a brick's
// place can be far beyond what an integer holds.
struct Cell {
  double column;
  double row;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellHash {
  std::size_t operator()(const Cell& cell) const {
    const auto column = std::bit_cast<std::uint64_t>(cell.column);
    const auto row = std::bit_cast<std::uint64_t>(cell.row);
    return std::hash<std::uint64_t>{}(column * 0x9E3779B97F4A7C15ull ^ row);
  }
};

Cell cellOf(const BrickRecord& brick) {
  // Adding 0.0 makes a negative zero the same key as zero.
  return {std::floor(double{brick.Left} / kBrickWidth) + 0.0,
          std::floor(double{brick.Top} / kBrickHeight) + 0.0};
}

// By the distance between the corners, since far out a sum would lose the brick's size.
bool overlap(const BrickRecord& a, const BrickRecord& b) {
  return std::fabs(double{a.Left} - double{b.Left}) < kBrickWidth &&
         std::fabs(double{a.Top} - double{b.Top}) < kBrickHeight;
}

// Finds, for each brick in turn, one earlier brick it overlaps. A brick whose own cell already
// holds one overlaps that cell's first brick, so only the first brick of each cell looks
// through the neighbouring cells: the work stays about linear in the number of bricks.
class OverlapFinder {
 public:
  explicit OverlapFinder(std::size_t bricks) { grid_.reserve(bricks); }

  std::optional<std::size_t> add(std::span<const BrickRecord> bricks, std::size_t index) {
    const Cell cell = cellOf(bricks[index]);
    std::optional<std::size_t> found;
    const auto own = grid_.find(cell);
    if (own != grid_.end() && overlap(bricks[own->second.front()], bricks[index])) {
      found = own->second.front();
    } else {
      found = searchAround(bricks, index, cell);
    }
    grid_[cell].push_back(index);
    return found;
  }

 private:
  std::optional<std::size_t> searchAround(std::span<const BrickRecord> bricks, std::size_t index,
                                          Cell cell) const {
    for (double dc : {-1.0, 0.0, 1.0}) {
      for (double dr : {-1.0, 0.0, 1.0}) {
        const Cell near{cell.column + dc, cell.row + dr};
        // Far out a step of one cell is lost in rounding; that cell was looked at already.
        if ((dc != 0 && near.column == cell.column) || (dr != 0 && near.row == cell.row))
          continue;
        const auto there = grid_.find(near);
        if (there == grid_.end())
          continue;
        for (std::size_t other : there->second) {
          if (overlap(bricks[other], bricks[index]))
            return other;
        }
      }
    }
    return std::nullopt;
  }

  std::unordered_map<Cell, std::vector<std::size_t>, CellHash> grid_;
};

bool isFileFault(LevelFault fault) {
  return fault == LevelFault::Missing || fault == LevelFault::NotAFile ||
         fault == LevelFault::Unreadable || fault == LevelFault::LinkLoop;
}

}  // namespace

std::vector<LevelProblem> checkBricks(std::span<const BrickRecord> bricks) {
  std::vector<LevelProblem> problems;
  const TwipsRect reach = reachableRegion();
  OverlapFinder overlaps(bricks.size());
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    const BrickRecord& brick = bricks[i];
    if (i == kMaxLevelBricks)
      problems.push_back({Severity::Error, ProblemKind::TooManyBricks, i});
    if (!overlapsRegion(brick.Top, brick.Left, reach))
      problems.push_back({Severity::Error, ProblemKind::Unreachable, i});
    if (!colourPicture(brick.code))
      problems.push_back({Severity::Warning, ProblemKind::UnusualColour, i});
    if (const std::optional<std::size_t> other = overlaps.add(bricks, i))
      problems.push_back({Severity::Warning, ProblemKind::Overlap, i, *other});
  }
  return problems;
}

std::vector<LevelProblem> checkLevelRead(const LevelRead& read) {
  if (isFileFault(read.fault))
    return {{Severity::Error, ProblemKind::Unreadable}};
  // The file's own problems go first, so that at one place they come before the brick
  // problems they often cause.
  std::vector<LevelProblem> problems;
  if (read.misaligned.line > 0) {
    const std::size_t brick =
        read.misalignedBrick < read.bricks.size() ? read.misalignedBrick : kNoBrick;
    problems.push_back({Severity::Error, ProblemKind::Misaligned, brick, kNoBrick,
                        read.misaligned.line, read.misaligned.column});
  }
  if (read.fault != LevelFault::None) {
    problems.push_back(
        {Severity::Error, ProblemKind::StoppedEarly, kNoBrick, kNoBrick, read.line, read.column});
  }
  for (LevelProblem problem : checkBricks(read.bricks)) {
    if (problem.brick < read.brickStarts.size()) {
      problem.line = read.brickStarts[problem.brick].line;
      problem.column = read.brickStarts[problem.brick].column;
    }
    problems.push_back(problem);
  }
  std::stable_sort(problems.begin(), problems.end(),
                   [](const LevelProblem& a, const LevelProblem& b) {
                     return std::tie(a.line, a.column) < std::tie(b.line, b.column);
                   });
  return problems;
}

}  // namespace korvelin
