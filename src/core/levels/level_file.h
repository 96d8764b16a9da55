// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace korvelin {

// One brick as a level file gives it: its top and left edges and its colour code.
struct BrickRecord {
  float Top;
  float Left;
  double code;
  friend bool operator==(const BrickRecord&, const BrickRecord&) = default;
};

enum class LevelFault {
  None,
  Missing,          // no file of that name
  NotAFile,         // a folder, a pipe or a device stands there
  Unreadable,       // the file exists but cannot be read
  LinkLoop,         // symbolic links that lead round in a circle
  NotANumber,       // a value that is no number
  OutOfRange,       // a number that is not finite in single precision
  IncompleteBrick,  // the file ends inside a brick's three values
};

std::string_view describe(LevelFault fault);

// A place in a level file: line counted from 1, column in bytes counted from 1.
struct FilePlace {
  int line = 0;  // 0: no place
  int column = 0;
  friend bool operator==(const FilePlace&, const FilePlace&) = default;
};

struct LevelRead {
  std::vector<BrickRecord> bricks;  // every complete brick before the first fault
  LevelFault fault = LevelFault::None;
  int line = 0;    // where the fault lies, counted from 1; 0 for faults of the whole file
  int column = 0;  // in bytes, counted from 1
  std::vector<FilePlace> brickStarts;  // where each brick's first value starts
  // The first line that does not hold exactly one brick's three values (line 0: none), and
  // the brick its stray value went into (may be one past the last brick read).
  FilePlace misaligned;
  std::size_t misalignedBrick = 0;
};

// Reads bricks, three values each, separated by commas or line ends (LF, CR LF or CR).
// Blanks around values, blank lines and a UTF-8 byte-order mark are accepted. Reading stops
// at the first fault, or quietly once `maxBricks` bricks are read.
LevelRead readLevel(std::istream& in, std::size_t maxBricks);
LevelRead readLevelFile(const std::filesystem::path& path, std::size_t maxBricks);

// The file of level `num` of a series, such as morvLevel12; empty for a series the game lacks.
std::string levelFileName(int Series, int num);

// The folder of a program folder that holds the level files.
inline constexpr std::string_view kLevelFolderName = "Data";

// True when `folder` holds at least one of the nine level files (or something by that name).
bool holdsLevelFiles(const std::filesystem::path& folder);

// The folder of a set's level files, given that folder itself or the program folder above it:
// a folder that holds none of the level files but has a Data folder is a program folder.
std::filesystem::path levelFolderIn(const std::filesystem::path& folder);

}  // namespace korvelin
