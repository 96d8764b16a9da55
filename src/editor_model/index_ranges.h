// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace korvelin::editor {

// Ascending brick indices kept as runs of neighbours, so that an edit of every brick of a
// level remembers one run instead of forty thousand indices.
class IndexRanges {
 public:
  struct Run {
    std::size_t first;
    std::size_t end;  // one past the last
    friend bool operator==(const Run&, const Run&) = default;
  };

  IndexRanges() = default;
  static IndexRanges of(std::span<const std::size_t> ascending);
  static IndexRanges run(std::size_t first, std::size_t count);

  // Adds an index above every index held so far.
  void append(std::size_t index);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::vector<Run>& runs() const { return runs_; }
  std::vector<std::size_t> indices() const;

  template <typename Each>
  void forEach(Each&& each) const {
    for (const Run& run : runs_) {
      for (std::size_t i = run.first; i < run.end; ++i) each(i);
    }
  }

  friend bool operator==(const IndexRanges&, const IndexRanges&) = default;

 private:
  std::vector<Run> runs_;
  std::size_t size_ = 0;
};

}  // namespace korvelin::editor
