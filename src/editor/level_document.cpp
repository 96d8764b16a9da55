// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_document.h"

#include <algorithm>

namespace korvelin::editor {

// Both lists are rebuilt to the same length before either signal goes out: bricks_[i] and
// selected_[i] belong together, and a slot that reads the document must find them matching.
void LevelDocument::reset(std::vector<BrickRecord> bricks) {
  bricks_ = std::move(bricks);
  selected_.assign(bricks_.size(), 0);
  selectionSize_ = 0;
  emit bricksChanged();
  emit selectionChanged();
}

// The indices are places in the merged list, ascending, with one brick for each. Old bricks A, B,
// C with X, Y at 1 and 3 become A, X, B, Y, C.
void LevelDocument::insert(std::span<const std::size_t> indices,
                           std::span<const BrickRecord> bricks) {
  // One pass that merges the old list with the new bricks, so a paste of thousands stays linear.
  std::vector<BrickRecord> merged;
  std::vector<char> flags;
  merged.reserve(bricks_.size() + bricks.size());
  flags.reserve(merged.capacity());
  std::size_t old = 0;
  for (std::size_t n = 0; n < indices.size(); ++n) {
    // Old bricks fill the gap up to the wanted place. An index past the end stops when they run
    // out, and its brick is then appended.
    while (merged.size() < indices[n] && old < bricks_.size()) {
      merged.push_back(bricks_[old]);
      flags.push_back(0);
      ++old;
    }
    merged.push_back(bricks[n]);
    // Old bricks get 0 and new ones 1, so the selection afterwards is exactly what was inserted.
    flags.push_back(1);
  }
  for (; old < bricks_.size(); ++old) {
    merged.push_back(bricks_[old]);
    flags.push_back(0);
  }
  bricks_ = std::move(merged);
  selected_ = std::move(flags);
  countSelection();
  emit bricksChanged();
  emit selectionChanged();
}

// Expects ascending indices without duplicates, since one cursor walks them beside the bricks: a
// repeated index would hold it back and leave later ones in place. The indices given to insert()
// take the same bricks out again.
void LevelDocument::remove(std::span<const std::size_t> indices) {
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < bricks_.size(); ++i) {
    if (next < indices.size() && indices[next] == i) {
      ++next;
      continue;
    }
    // Kept bricks close up in place. kept never passes i, so nothing is overwritten before it is
    // read.
    bricks_[kept] = bricks_[i];
    selected_[kept] = selected_[i];
    ++kept;
  }
  bricks_.resize(kept);
  selected_.resize(kept);
  countSelection();
  emit bricksChanged();
  emit selectionChanged();
}

// The order of the bricks stays, so indices and selection remain valid and only bricksChanged is
// needed. Each index must lie within the list.
void LevelDocument::setPlaces(std::span<const std::size_t> indices,
                              std::span<const BrickPlace> places) {
  for (std::size_t n = 0; n < indices.size(); ++n) {
    bricks_[indices[n]].Top = places[n].Top;
    bricks_[indices[n]].Left = places[n].Left;
  }
  emit bricksChanged();
}

void LevelDocument::setCodes(std::span<const std::size_t> indices, std::span<const double> codes) {
  for (std::size_t n = 0; n < indices.size(); ++n) bricks_[indices[n]].code = codes[n];
  emit bricksChanged();
}

std::vector<std::size_t> LevelDocument::selection() const {
  std::vector<std::size_t> indices;
  indices.reserve(selectionSize_);
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i])
      indices.push_back(i);
  }
  return indices;
}

void LevelDocument::select(std::span<const std::size_t> indices, bool add) {
  if (!add)
    std::fill(selected_.begin(), selected_.end(), 0);
  // Setting a flag twice does no harm, so duplicates are allowed here; the recount below keeps the
  // size right.
  for (std::size_t index : indices) selected_[index] = 1;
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

// With nothing selected no signal goes out, unlike the other selection methods.
void LevelDocument::clearSelection() {
  if (selectionSize_ == 0)
    return;
  std::fill(selected_.begin(), selected_.end(), 0);
  countSelection();
  emit selectionChanged();
}

// Counts flags equal to 1, so they must hold only 0 or 1; any other value would be selected for
// selection() but missed here.
void LevelDocument::countSelection() {
  selectionSize_ = static_cast<std::size_t>(std::count(selected_.begin(), selected_.end(), 1));
}

}  // namespace korvelin::editor
