// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "game/series.h"
#include "text/line_reader.h"

namespace korvelin {

namespace {

// No honest number is this long; a longer value ends the load instead of filling memory.
constexpr std::size_t kMaxValueLength = 64;
// Turns the text of a level file into brick records and finds the folder such files lie in.
// readLevelFile turns away paths that are not plain files, then readLevel feeds the stream in
// chunks to a LevelParser. The parser keeps its state between chunks, so a value or a CR LF pair
// may be split over two. Each value ended by a comma or line end becomes a number, and every third
// one completes a brick. finish comes last and once, as it closes the final value and moves the
// result out.
constexpr std::size_t kReadChunkSize = 64 * 1024;

using Position = FilePlace;

// Splits the text into values and gathers them three at a time into bricks.
class LevelParser {
 public:
  explicit LevelParser(std::size_t maxBricks) : maxBricks_(maxBricks) {}

  // False once reading should stop: at a fault or when enough bricks are read.
  bool feed(std::string_view bytes) {
    for (char c : bytes) {
      if (!take(c))
        return false;
    }
    return true;
  }

  LevelRead finish() {
    if (!done()) {
      if (lineHasContent_)
        endValue();
      // The file ended with a brick begun: "100,200" leaves two values waiting, and the fault is
      // placed at the 100.
      if (!done() && valuesInBrick_ > 0)
        fail(LevelFault::IncompleteBrick, brickStart_);
      else if (lineHasContent_)
        endLine();
    }
    return std::move(result_);
  }

 private:
  bool done() const {
    return result_.fault != LevelFault::None || result_.bricks.size() >= maxBricks_;
  }

  bool take(char c) {
    // The CR has already ended this line; counting its LF too would put every later line number
    // one too high.
    if (c == '\n' && afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      return true;
    }
    afterCarriageReturn_ = c == '\r';
    if (c == '\r' || c == '\n') {
      if (lineHasContent_) {
        endValue();
        if (result_.fault == LevelFault::None)
          endLine();
      }
      lineHasContent_ = false;
      ++here_.line;
      here_.column = 1;
      return !done();
    }
    if (c == ',') {
      // A comma promises another value, so "1,2," before a line end closes an empty third value,
      // which is no number.
      lineHasContent_ = true;
      endValue();
    } else if (isBlank(c)) {
      if (!value_.empty())
        ++trailingBlanks_;
    } else {
      if (value_.empty())
        valueStart_ = here_;
      // Blanks are held back until more text follows, so those at the end of a value vanish while
      // "1 2" keeps its blank and fails as a number.
      value_.append(trailingBlanks_, ' ');
      trailingBlanks_ = 0;
      value_ += c;
      lineHasContent_ = true;
      if (value_.size() > kMaxValueLength)
        fail(LevelFault::NotANumber, valueStart_);
    }
    ++here_.column;
    return !done();
  }

  void endValue() {
    // An empty value has no first character; its place is the comma or line end that closed it.
    const Position start = value_.empty() ? here_ : valueStart_;
    if (valuesInBrick_ == 0)
      brickStart_ = start;
    // Must run before the value is stored: it needs valuesInBrick_ and the brick count as they
    // were when this value arrived.
    noteValueOnLine(start);
    const std::optional<double> number = parse(start);
    value_.clear();
    trailingBlanks_ = 0;
    if (!number)
      return;
    values_[valuesInBrick_++] = *number;
    if (valuesInBrick_ == 3) {
      result_.bricks.push_back(
          {static_cast<float>(values_[0]), static_cast<float>(values_[1]), values_[2]});
      // Kept in step with bricks, so one index serves both lists.
      result_.brickStarts.push_back(brickStart_);
      valuesInBrick_ = 0;
    }
  }

  // The reader itself ignores lines, but a level author means one brick a line: a line with
  // a value too many or too few shifts every value after it into another brick.
  void noteValueOnLine(Position start) {
    if (valuesOnLine_ == 0) {
      lineStartsABrick_ = valuesInBrick_ == 0;
      lineStray_ = {start, result_.bricks.size()};
    } else if (valuesOnLine_ == 3 && lineStartsABrick_) {
      // On a line that began a brick the fourth value is the stray one: in "1,2,3,4" the place
      // moves from the 1 to the 4. A line that is too short keeps its first value.
      lineStray_ = {start, result_.bricks.size()};
    }
    ++valuesOnLine_;
  }

  void endLine() {
    // Only the first such line is kept, since one slip also puts the lines after it out of step.
    if ((valuesOnLine_ != 3 || !lineStartsABrick_) && result_.misaligned.line == 0) {
      result_.misaligned = lineStray_.place;
      result_.misalignedBrick = lineStray_.brick;
    }
    valuesOnLine_ = 0;
  }

  std::optional<double> parse(Position start) {
    double number = 0;
    const char* end = value_.data() + value_.size();
    // from_chars ignores the locale and takes no leading plus sign; stopping before the end means
    // other text follows the number.
    const auto [stop, error] = std::from_chars(value_.data(), end, number);
    if (value_.empty() || stop != end || error == std::errc::invalid_argument) {
      fail(LevelFault::NotANumber, start);
      return std::nullopt;
    }
    // "inf" and "nan" parse but are not finite, and 1e39 fits a double but not a float, so all
    // three end here.
    if (error == std::errc::result_out_of_range || !std::isfinite(number) ||
        std::fabs(number) > std::numeric_limits<float>::max()) {
      fail(LevelFault::OutOfRange, start);
      return std::nullopt;
    }
    return number;
  }

  void fail(LevelFault fault, Position at) {
    // The first fault stands, with its place.
    if (result_.fault != LevelFault::None)
      return;
    result_.fault = fault;
    result_.line = at.line;
    result_.column = at.column;
  }

  std::size_t maxBricks_;
  LevelRead result_;
  Position here_{1, 1};
  Position valueStart_;
  Position brickStart_;
  std::string value_;
  std::size_t trailingBlanks_ = 0;
  bool lineHasContent_ = false;
  bool afterCarriageReturn_ = false;
  std::array<double, 3> values_{};
  int valuesInBrick_ = 0;
  int valuesOnLine_ = 0;
  bool lineStartsABrick_ = true;
  // Where the current line goes astray, should endLine find it misaligned, and the brick that
  // value went into.
  struct {
    Position place;
    std::size_t brick = 0;
  } lineStray_;
};

}  // namespace

// The views point at string literals, so they stay valid.
std::string_view describe(LevelFault fault) {
  switch (fault) {
    case LevelFault::None:
      return "no fault";
    case LevelFault::Missing:
      return "the file is missing";
    case LevelFault::NotAFile:
      return "not a regular file";
    case LevelFault::Unreadable:
      return "the file cannot be read";
    case LevelFault::LinkLoop:
      return "symbolic links that lead round in a circle";
    case LevelFault::NotANumber:
      return "a value that is not a number";
    case LevelFault::OutOfRange:
      return "a number out of range";
    case LevelFault::IncompleteBrick:
      return "the file ends inside a brick's three values";
  }
  return {};
}

LevelRead readLevel(std::istream& in, std::size_t maxBricks) {
  LevelParser parser(maxBricks);
  std::string chunk(kReadChunkSize, '\0');
  bool first = true;
  while (in) {
    // The last read usually comes up short and ends the loop, but gcount still gives its bytes,
    // which are fed first.
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    std::string_view bytes(chunk.data(), static_cast<std::size_t>(in.gcount()));
    // Taken off before parsing, so that it neither spoils the first number nor shifts the columns.
    if (first && bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      bytes.remove_prefix(kByteOrderMark.size());
    }
    first = false;
    if (!parser.feed(bytes))
      break;
  }
  LevelRead result = parser.finish();
  // bad() tells a failed read from the plain end of the file; a fault already found in the text is
  // kept.
  if (in.bad() && result.fault == LevelFault::None) {
    result.fault = LevelFault::Unreadable;
    result.line = result.column = 0;
  }
  return result;
}

LevelRead readLevelFile(const std::filesystem::path& path, std::size_t maxBricks) {
  LevelRead result;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error == std::errc::too_many_symbolic_link_levels) {
    result.fault = LevelFault::LinkLoop;
    return result;
  }
  // status follows links, so a link whose target is gone counts as missing.
  if (!std::filesystem::exists(status)) {
    result.fault = LevelFault::Missing;
    return result;
  }
  // A pipe or a device could block the game for ever; only plain files are read.
  if (!std::filesystem::is_regular_file(status)) {
    result.fault = LevelFault::NotAFile;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.fault = LevelFault::Unreadable;
    return result;
  }
  return readLevel(in, maxBricks);
}

// Only Series is checked: 0 or 4 gives an empty name, while num goes in as given.
std::string levelFileName(int Series, int num) {
  if (Series < 1 || Series > kSeriesCount)
    return {};
  return "morvLevel" + std::to_string(Series) + std::to_string(num);
}

bool holdsLevelFiles(const std::filesystem::path& folder) {
  std::error_code error;
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      const auto status =
          std::filesystem::symlink_status(folder / levelFileName(series, level), error);
      if (std::filesystem::exists(status))
        return true;
    }
  }
  return false;
}

std::filesystem::path levelFolderIn(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path data = folder / kLevelFolderName;
  // Level files in the folder itself win over a Data folder beside them; with neither, the folder
  // comes back unchanged.
  if (!holdsLevelFiles(folder) && std::filesystem::is_directory(data, error))
    return data;
  return folder;
}

}  // namespace korvelin
