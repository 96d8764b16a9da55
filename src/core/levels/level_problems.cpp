// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_problems.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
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

std::size_t mixed(std::uint64_t a, std::uint64_t b) {
  return std::hash<std::uint64_t>{}(a * 0x9E3779B97F4A7C15ull ^ b);
}

struct CellHash {
  std::size_t operator()(const Cell& cell) const {
    return mixed(std::bit_cast<std::uint64_t>(cell.column), std::bit_cast<std::uint64_t>(cell.row));
  }
};

// A place bricks can stand on, bit for bit (a negative zero made positive).
struct Place {
  float top;
  float left;
  friend bool operator==(const Place&, const Place&) = default;
};

struct PlaceHash {
  std::size_t operator()(const Place& place) const {
    return mixed(std::bit_cast<std::uint32_t>(place.top), std::bit_cast<std::uint32_t>(place.left));
  }
};

Cell cellOf(const BrickRecord& brick) {
  // Adding 0.0 makes a negative zero the same key as zero.
  return {std::floor(double{brick.Left} / kBrickWidth) + 0.0,
          std::floor(double{brick.Top} / kBrickHeight) + 0.0};
}

// By the distance between the corners, since far out a sum would lose the brick's size.
bool overlap(const Place& a, const BrickRecord& b) {
  return std::fabs(double{a.left} - double{b.Left}) < kBrickWidth &&
         std::fabs(double{a.top} - double{b.Top}) < kBrickHeight;
}

// The earlier bricks one brick overlaps: the first few in file order, and how many in all.
struct Overlapped {
  std::vector<std::size_t> named;
  std::size_t count = 0;

  // `bricks` ascending; all of them overlap.
  void take(const std::vector<std::size_t>& bricks) {
    count += bricks.size();
    const std::size_t first = std::min(bricks.size(), kNamedOverlaps);
    named.insert(named.end(), bricks.begin(), bricks.begin() + static_cast<std::ptrdiff_t>(first));
  }
  void finish() {
    std::sort(named.begin(), named.end());
    if (named.size() > kNamedOverlaps)
      named.resize(kNamedOverlaps);
  }
};

// Finds, for each brick in turn, every earlier brick it overlaps. Bricks are kept by cell and,
// within a cell, by place: all bricks of a brick's own cell overlap it, and of a neighbouring
// cell only each distinct place needs a test. Stacks of bricks on one place, the usual way a
// level holds thousands, cost one test however high they are.
class OverlapFinder {
 public:
  explicit OverlapFinder(std::size_t bricks) {
    cells_.reserve(bricks);
    places_.reserve(bricks);
  }

  Overlapped add(const BrickRecord& brick, std::size_t index) {
    const Cell cell = cellOf(brick);
    Overlapped found;
    for (double dc : {-1.0, 0.0, 1.0}) {
      for (double dr : {-1.0, 0.0, 1.0}) {
        const Cell near{cell.column + dc, cell.row + dr};
        // Far out a step of one cell is lost in rounding; that cell is looked at already.
        if ((dc != 0 && near.column == cell.column) || (dr != 0 && near.row == cell.row))
          continue;
        const auto there = cells_.find(near);
        if (there == cells_.end())
          continue;
        if (near == cell) {
          found.take(there->second.bricks);
          continue;
        }
        for (std::size_t spot : there->second.spots) {
          if (overlap(spots_[spot].place, brick))
            found.take(spots_[spot].bricks);
        }
      }
    }
    found.finish();
    remember(brick, index, cell);
    return found;
  }

 private:
  struct Spot {
    Place place;
    std::vector<std::size_t> bricks;  // ascending
  };
  struct CellBricks {
    std::vector<std::size_t> bricks;  // ascending
    std::vector<std::size_t> spots;   // into spots_
  };

  void remember(const BrickRecord& brick, std::size_t index, Cell cell) {
    const Place place{brick.Top + 0.0f, brick.Left + 0.0f};
    CellBricks& cellBricks = cells_[cell];
    const auto [entry, isNew] = places_.try_emplace(place, spots_.size());
    if (isNew) {
      spots_.push_back({place, {}});
      cellBricks.spots.push_back(entry->second);
    }
    spots_[entry->second].bricks.push_back(index);
    cellBricks.bricks.push_back(index);
  }

  std::unordered_map<Cell, CellBricks, CellHash> cells_;
  std::unordered_map<Place, std::size_t, PlaceHash> places_;
  std::vector<Spot> spots_;
};

bool isFileFault(LevelFault fault) {
  return fault == LevelFault::Missing || fault == LevelFault::NotAFile ||
         fault == LevelFault::Unreadable || fault == LevelFault::LinkLoop;
}

// Where the game stops reading a file with too many bricks; nothing beyond counts.
FilePlace gameStopsReading(const LevelRead& read) {
  if (read.brickStarts.size() <= kMaxLevelBricks)
    return {};
  return read.brickStarts[kMaxLevelBricks];
}

bool before(int line, int column, FilePlace end) {
  return end.line == 0 || std::tie(line, column) < std::tie(end.line, end.column);
}

}  // namespace

std::vector<LevelProblem> checkBricks(std::span<const BrickRecord> bricks) {
  std::vector<LevelProblem> problems;
  if (bricks.empty()) {
    problems.push_back({Severity::Warning, ProblemKind::NoBricks});
    return problems;
  }
  const TwipsRect reach = reachableRegion();
  const std::size_t loaded = std::min(bricks.size(), kMaxLevelBricks);
  OverlapFinder overlaps(loaded);
  for (std::size_t i = 0; i < loaded; ++i) {
    const BrickRecord& brick = bricks[i];
    if (!overlapsRegion(brick.Top, brick.Left, reach))
      problems.push_back({Severity::Error, ProblemKind::Unreachable, i});
    if (!colourPicture(brick.code))
      problems.push_back({Severity::Warning, ProblemKind::UnusualColour, i});
    Overlapped overlapped = overlaps.add(brick, i);
    if (overlapped.count > 0) {
      problems.push_back({Severity::Warning, ProblemKind::Overlap, i, std::move(overlapped.named),
                          overlapped.count});
    }
  }
  if (bricks.size() > kMaxLevelBricks)
    problems.push_back({Severity::Error, ProblemKind::TooManyBricks, kMaxLevelBricks});
  return problems;
}

std::vector<LevelProblem> fileProblems(const LevelRead& read) {
  std::vector<LevelProblem> problems;
  if (isFileFault(read.fault)) {
    problems.push_back(
        {.severity = Severity::Error, .kind = ProblemKind::Unreadable, .fault = read.fault});
    return problems;
  }
  const FilePlace end = gameStopsReading(read);
  if (read.misaligned.line > 0 && before(read.misaligned.line, read.misaligned.column, end)) {
    const std::size_t brick =
        read.misalignedBrick < read.bricks.size() ? read.misalignedBrick : kNoBrick;
    problems.push_back({.severity = Severity::Error,
                        .kind = ProblemKind::Misaligned,
                        .brick = brick,
                        .line = read.misaligned.line,
                        .column = read.misaligned.column});
  }
  if (read.fault != LevelFault::None && before(read.line, read.column, end)) {
    problems.push_back({.severity = Severity::Error,
                        .kind = ProblemKind::StoppedEarly,
                        .line = read.line,
                        .column = read.column,
                        .fault = read.fault});
  }
  return problems;
}

std::vector<LevelProblem> checkLevelRead(const LevelRead& read) {
  // The file's own problems go first, so that at one place they come before the brick
  // problems they often cause.
  std::vector<LevelProblem> problems = fileProblems(read);
  for (LevelProblem& problem : checkBricks(read.bricks)) {
    if (problem.brick < read.brickStarts.size()) {
      problem.line = read.brickStarts[problem.brick].line;
      problem.column = read.brickStarts[problem.brick].column;
    }
    problems.push_back(std::move(problem));
  }
  std::stable_sort(problems.begin(), problems.end(),
                   [](const LevelProblem& a, const LevelProblem& b) {
                     return std::tie(a.line, a.column) < std::tie(b.line, b.column);
                   });
  return problems;
}

}  // namespace korvelin
