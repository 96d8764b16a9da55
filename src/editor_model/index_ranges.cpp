// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/index_ranges.h"

namespace korvelin::editor {

// Builds runs of ascending indices and unfolds them again: append() lengthens the last run when
// the index follows on from it and otherwise starts another, so 3, 4, 7 become 3 to 5 and 7 to 8,
// ends excluded, with size_ 3.
IndexRanges IndexRanges::of(std::span<const std::size_t> ascending) {
  IndexRanges ranges;
  for (std::size_t index : ascending) ranges.append(index);
  return ranges;
}

IndexRanges IndexRanges::run(std::size_t first, std::size_t count) {
  IndexRanges ranges;
  // An empty run is not stored, so a count of 0 equals a default IndexRanges.
  if (count > 0) {
    ranges.runs_.push_back({first, first + count});
    ranges.size_ = count;
  }
  return ranges;
}

void IndexRanges::append(std::size_t index) {
  if (!runs_.empty() && runs_.back().end == index)
    ++runs_.back().end;
  else
    runs_.push_back({index, index + 1});
  ++size_;
}

std::vector<std::size_t> IndexRanges::indices() const {
  std::vector<std::size_t> all;
  all.reserve(size_);
  forEach([&](std::size_t i) { all.push_back(i); });
  return all;
}

}  // namespace korvelin::editor
