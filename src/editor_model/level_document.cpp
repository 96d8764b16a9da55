// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/level_document.h"

#include <algorithm>

namespace korvelin::editor {

// Keeps a level's bricks beside an equally long list of selection flags, and signals the views
// after a change. Both lists and the cached count agree again before a signal goes out, so a slot
// may query them at once. Editing methods change bricks and flags together, while selection
// methods change flags and then recount.
void LevelDocument::reset(std::vector<BrickRecord> bricks) {
  bricks_ = std::move(bricks);
  selected_.assign(bricks_.size(), 0);
  selectionSize_ = 0;
  emit bricksChanged();
  emit selectionChanged();
}

// Indices count in the finished list and must ascend, one for each new brick. With A, B, C and new
// X, Y at 1 and 3, the result is A, X, B, Y, C.
void LevelDocument::insert(const IndexRanges& at, std::span<const BrickRecord> bricks) {
  // One pass that merges the old list with the new bricks, so a paste of thousands stays linear.
  std::vector<BrickRecord> merged;
  std::vector<char> flags;
  merged.reserve(bricks_.size() + bricks.size());
  flags.reserve(merged.capacity());
  std::size_t old = 0;
  std::size_t added = 0;
  at.forEach([&](std::size_t index) {
    // Old bricks fill the gap before the index; once they run out, the new brick simply goes at
    // the end.
    while (merged.size() < index && old < bricks_.size()) {
      merged.push_back(bricks_[old++]);
      flags.push_back(0);
    }
    merged.push_back(bricks[added++]);
    flags.push_back(1);
  });
  for (; old < bricks_.size(); ++old) {
    merged.push_back(bricks_[old]);
    flags.push_back(0);
  }
  bricks_ = std::move(merged);
  selected_ = std::move(flags);
  selectionSize_ = bricks.size();
  emit bricksChanged();
  emit selectionChanged();
}

void LevelDocument::remove(const IndexRanges& indices) {
  std::size_t kept = 0;
  std::size_t from = 0;
  const auto keepUpTo = [&](std::size_t end) {
    // Closes the gaps in place: removing 1 and 2 of five moves 3 and 4 to places 1 and 2, leaving
    // three. Writing never overtakes reading, so no brick is lost.
    for (; from < end; ++from, ++kept) {
      bricks_[kept] = bricks_[from];
      selected_[kept] = selected_[from];
    }
  };
  for (const IndexRanges::Run& run : indices.runs()) {
    keepUpTo(run.first);
    from = run.end;
  }
  keepUpTo(bricks_.size());
  bricks_.resize(kept);
  selected_.resize(kept);
  countSelection();
  emit bricksChanged();
  emit selectionChanged();
}

std::vector<std::size_t> LevelDocument::selection() const {
  return selectedRanges().indices();
}

IndexRanges LevelDocument::selectedRanges() const {
  IndexRanges ranges;
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i])
      ranges.append(i);
  }
  return ranges;
}

void LevelDocument::select(std::span<const std::size_t> indices, bool add) {
  select(IndexRanges::of(indices), add);
}

void LevelDocument::select(const IndexRanges& indices, bool add) {
  if (!add)
    std::fill(selected_.begin(), selected_.end(), 0);
  indices.forEach([&](std::size_t index) { selected_[index] = 1; });
  // Recounted from the flags, since an added index may have been selected already.
  countSelection();
  emit selectionChanged();
}

void LevelDocument::toggle(std::size_t index) {
  selected_[index] = !selected_[index];
  countSelection();
  emit selectionChanged();
}

void LevelDocument::selectAll() {
  std::fill(selected_.begin(), selected_.end(), 1);
  countSelection();
  emit selectionChanged();
}

void LevelDocument::clearSelection() {
  // With nothing selected the views are not signalled.
  if (selectionSize_ == 0)
    return;
  std::fill(selected_.begin(), selected_.end(), 0);
  countSelection();
  emit selectionChanged();
}

void LevelDocument::countSelection() {
  selectionSize_ = static_cast<std::size_t>(std::count(selected_.begin(), selected_.end(), 1));
}

}  // namespace korvelin::editor
