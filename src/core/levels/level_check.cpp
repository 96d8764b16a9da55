// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "game/series.h"
#include "levels/level_file.h"
#include "levels/level_limits.h"
#include "levels/level_problems.h"

namespace korvelin {

namespace {

// Thousands of bricks with the same problem would bury the others; the counts still tell all.
constexpr std::size_t kMostShownOfAKind = 10;
// Checks a folder of level files and writes what is wrong with them as text. checkLevels first
// rules out a folder that cannot be used, then hands each file's path to checkFile, which reads
// it, has checkLevelRead find the problems and words them through tell. The counts travel back the
// same way and add up to the closing line and the return value.
constexpr std::size_t kProblemKinds = static_cast<std::size_t>(ProblemKind::Unreadable) + 1;

std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// Indices count from 0 but an author counts from 1, so index 0 is told as "brick 1".
std::string brick(std::size_t index) {
  return "brick " + std::to_string(index + 1);
}

// Problems found, whether or not their text was written out.
struct Counts {
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

// What went wrong with a folder that should hold the level files; empty when it is a folder.
std::string folderFault(const std::filesystem::path& folder) {
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  if (error == std::errc::too_many_symbolic_link_levels)
    return std::string(describe(LevelFault::LinkLoop));
  // A missing folder may set the error as well; it is let through here to get the plainer message
  // below.
  if (error && error != std::errc::no_such_file_or_directory)
    return "the folder cannot be looked into: " + error.message();
  if (!std::filesystem::exists(status))
    return "no such folder; the level files are looked for in it";
  if (!std::filesystem::is_directory(status))
    return "not a folder; the level files are looked for in a folder";
  // A folder without search permission hides its files: that, not nine missing files, is the
  // fault.
  if (!std::filesystem::exists(folder / ".", error))
    return "the folder cannot be looked into: " + error.message();
  return {};
}

// "bricks 1, 2 and 10", with a count of the rest of a stack too high to name ("and 3 more
// bricks").
std::string overlappedBricks(const LevelProblem& problem) {
  const std::vector<std::size_t>& named = problem.overlapped;
  // Cannot wrap below zero: the checker counts each overlapped brick and names at most the first
  // few of them.
  const std::size_t unnamed = problem.overlappedCount - named.size();
  std::string text = problem.overlappedCount == 1 ? "brick " : "bricks ";
  for (std::size_t n = 0; n < named.size(); ++n) {
    // "and" goes before the last name only when no count follows. With indices 0, 1 and 2 named
    // out of 5 the text is "bricks 1, 2, 3 and 2 more bricks".
    if (n > 0)
      text += n + 1 == named.size() && unnamed == 0 ? " and " : ", ";
    text += std::to_string(named[n] + 1);
  }
  if (unnamed > 0)
    text += " and " + counted(unnamed, "more brick", "more bricks");
  return text;
}

void tell(std::ostream& out, const LevelProblem& problem, const LevelRead& read) {
  // Null for a problem that concerns no brick that was read. Only Unreachable and UnusualColour
  // look into the record, and checkBricks raises those just for bricks in the list.
  const BrickRecord* record =
      problem.brick < read.bricks.size() ? &read.bricks[problem.brick] : nullptr;
  switch (problem.kind) {
    case ProblemKind::Unreachable:
      out << brick(problem.brick) << " (Top " << record->Top << ", Left " << record->Left
          << ") lies where no ball can reach it, so the level can never be cleared";
      break;
    case ProblemKind::Overlap:
      out << brick(problem.brick) << " overlaps " << overlappedBricks(problem);
      break;
    case ProblemKind::UnusualColour:
      out << brick(problem.brick) << " has colour code " << record->code
          << "; only 1 to 4 choose a colour, any other code gives a green brick";
      break;
    case ProblemKind::TooManyBricks:
      out << brick(problem.brick) << " is one too many: a level holds at most " << kMaxLevelBricks
          << " bricks and the game drops this one and all after it";
      break;
    case ProblemKind::NoBricks:
      out << "the level has no bricks, so the game moves on to the next level as soon as the "
             "ball is launched";
      break;
    case ProblemKind::Misaligned:
      out << "this line does not hold exactly one brick's three values (Top,Left,code), so the "
             "values from here on slide into other bricks";
      break;
    case ProblemKind::StoppedEarly:
      out << describe(problem.fault) << ": the game stops reading here and keeps only the "
          << counted(read.bricks.size(), "brick", "bricks") << " before it";
      break;
    case ProblemKind::Unreadable:
      out << describe(problem.fault);
      break;
  }
}

Counts checkFile(const std::filesystem::path& path, std::ostream& out) {
  // One brick beyond the bound shows whether the game would drop any.
  const LevelRead read = readLevelFile(path, kMaxLevelBricks + 1);
  const std::vector<LevelProblem> problems = checkLevelRead(read);
  Counts counts;
  // One counter per kind, indexed by the kind's value; this needs Unreadable to stay the last
  // kind, or a later one would index past the end.
  std::array<std::size_t, kProblemKinds> ofKind{};
  std::size_t hidden = 0;
  for (const LevelProblem& problem : problems) {
    const bool error = problem.severity == Severity::Error;
    // Counted before the limit on shown problems, so hidden ones still reach the totals and the
    // return value.
    ++(error ? counts.errors : counts.warnings);
    // The limit holds per kind and per file: the tenth problem of a kind is written, the eleventh
    // only adds to the hidden count.
    if (++ofKind[static_cast<std::size_t>(problem.kind)] > kMostShownOfAKind) {
      ++hidden;
      continue;
    }
    out << path.string();
    // Without a line the problem concerns the whole file, and the path stands alone.
    if (problem.line > 0)
      out << ':' << problem.line << ':' << problem.column;
    out << (error ? ": error: " : ": warning: ");
    tell(out, problem, read);
    out << '\n';
  }
  if (hidden > 0)
    out << path.string() << ": " << counted(hidden, "more problem", "more problems")
        << " like these\n";
  // The checker puts file faults before brick problems and sorts stably, so looking at the front
  // is enough. Such a file gets no line of bricks.
  const bool unreadable = !problems.empty() && problems.front().kind == ProblemKind::Unreadable;
  if (!unreadable) {
    // The extra brick read above is not counted: a file of 40000 bricks gives 32767 records but is
    // told as 32766 bricks, what the game keeps.
    out << path.string() << ": "
        << counted(std::min(read.bricks.size(), kMaxLevelBricks), "brick", "bricks");
    if (!problems.empty()) {
      out << " (" << counted(counts.errors, "error", "errors") << ", "
          << counted(counts.warnings, "warning", "warnings") << ')';
    }
    out << '\n';
  }
  return counts;
}

}  // namespace

int checkLevels(const std::filesystem::path& dataFolder, std::ostream& out) {
  if (const std::string fault = folderFault(dataFolder); !fault.empty()) {
    out << dataFolder.string() << ": error: " << fault << '\n';
    return 1;
  }
  Counts all;
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      // A missing file does not end the loop; it counts as an error and the others are still
      // checked.
      const Counts file = checkFile(dataFolder / levelFileName(series, level), out);
      all.errors += file.errors;
      all.warnings += file.warnings;
    }
  }
  out << counted(static_cast<std::size_t>(kSeriesCount * kLevelsPerSeries), "level file",
                 "level files")
      << " checked: " << counted(all.errors, "error", "errors") << ", "
      << counted(all.warnings, "warning", "warnings") << '\n';
  return all.errors > 0 ? 1 : 0;
}

}  // namespace korvelin
