// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/edit_operations.h"

#include <set>
#include <utility>

#include "editor/edit_commands.h"
#include "game/playfield.h"

namespace korvelin::editor {

namespace {

// One brick's height in both directions: a shifted copy is plainly a copy.
constexpr float kPasteShift = kBrickHeight;

bool coversABrick(const std::vector<BrickRecord>& bricks,
                  const std::set<std::pair<float, float>>& places) {
  for (const BrickRecord& brick : bricks) {
    if (places.contains({brick.Top, brick.Left}))
      return true;
  }
  return false;
}

}  // namespace

std::vector<BrickRecord> selectedBricks(const LevelDocument& document) {
  std::vector<BrickRecord> bricks;
  bricks.reserve(document.selectionSize());
  for (std::size_t index : document.selection()) bricks.push_back(document.bricks()[index]);
  return bricks;
}

void deleteSelection(LevelDocument& document, QUndoStack& stack) {
  if (document.selectionSize() > 0)
    stack.push(new RemoveBricks(document, document.selection()));
}

void nudgeSelection(LevelDocument& document, QUndoStack& stack, float dx, float dy) {
  if (document.selectionSize() == 0)
    return;
  std::vector<std::size_t> indices = document.selection();
  std::vector<BrickPlace> to;
  to.reserve(indices.size());
  for (std::size_t index : indices) {
    const BrickRecord& brick = document.bricks()[index];
    to.push_back({brick.Top + dy, brick.Left + dx});
  }
  stack.push(new MoveBricks(document, std::move(indices), std::move(to), 0));
}

void recolourSelection(LevelDocument& document, QUndoStack& stack, double code) {
  if (document.selectionSize() > 0)
    stack.push(new RecolourBricks(document, document.selection(), code));
}

void pasteBricks(LevelDocument& document, QUndoStack& stack, std::vector<BrickRecord> bricks,
                 const QString& text) {
  if (bricks.empty())
    return;
  std::set<std::pair<float, float>> places;
  for (const BrickRecord& brick : document.bricks()) places.insert({brick.Top, brick.Left});
  // Each shift moves the copy past at least one brick it covered; the bound also ends the loop
  // for bricks so far out that a shift no longer changes their float coordinates.
  for (std::size_t tries = 0; tries <= places.size() && coversABrick(bricks, places); ++tries) {
    for (BrickRecord& brick : bricks) {
      brick.Top += kPasteShift;
      brick.Left += kPasteShift;
    }
  }
  stack.push(new AddBricks(document, std::move(bricks), text));
}

}  // namespace korvelin::editor
