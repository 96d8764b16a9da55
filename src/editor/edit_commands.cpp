// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/edit_commands.h"

#include <numeric>

namespace korvelin::editor {

namespace {

// QUndoStack offers a command to mergeWith only when both ids are equal and not -1. The other
// commands here keep the default -1, so this id is also what makes the cast in mergeWith valid.
enum CommandId { kMoveId = 1 };

std::vector<BrickRecord> bricksAt(const LevelDocument& document,
                                  const std::vector<std::size_t>& indices) {
  std::vector<BrickRecord> bricks;
  bricks.reserve(indices.size());
  for (std::size_t index : indices) bricks.push_back(document.bricks()[index]);
  return bricks;
}

std::vector<std::size_t> indicesFrom(std::size_t first, std::size_t count) {
  std::vector<std::size_t> indices(count);
  std::iota(indices.begin(), indices.end(), first);
  return indices;
}

}  // namespace

AddRemoveBricks::AddRemoveBricks(LevelDocument& document, std::vector<std::size_t> indices,
                                 std::vector<BrickRecord> bricks, const QString& text)
    : QUndoCommand(text),
      document_(document),
      indices_(std::move(indices)),
      bricks_(std::move(bricks)) {}

void AddRemoveBricks::addThem() {
  document_.insert(indices_, bricks_);
}

void AddRemoveBricks::removeThem() {
  document_.remove(indices_);
}

// The base starts without indices because the count is read from bricks_ after the move. With 10
// bricks in the document and 3 new ones they become 10, 11 and 12, so the document must not change
// size between making the command and pushing it.
AddBricks::AddBricks(LevelDocument& document, std::vector<BrickRecord> bricks, const QString& text)
    : AddRemoveBricks(document, {}, std::move(bricks), text) {
  indices_ = indicesFrom(document.size(), bricks_.size());
}

// The bricks are copied while the document still holds them, for undo to put back. `indices` is
// copied, not moved, since the other arguments read it too and their order of evaluation is not
// fixed.
RemoveBricks::RemoveBricks(LevelDocument& document, std::vector<std::size_t> indices)
    : AddRemoveBricks(document, indices, bricksAt(document, indices),
                      indices.size() == 1 ? QStringLiteral("Blokje verwijderen")
                                          : QStringLiteral("Blokjes verwijderen")) {}

MoveBricks::MoveBricks(LevelDocument& document, std::vector<std::size_t> indices,
                       std::vector<BrickPlace> to, int drag)
    : QUndoCommand(indices.size() == 1 ? QStringLiteral("Blokje verplaatsen")
                                       : QStringLiteral("Blokjes verplaatsen")),
      document_(document),
      indices_(std::move(indices)),
      to_(std::move(to)),
      drag_(drag) {
  // The old places are read here, before push() calls redo() and overwrites them.
  from_.reserve(indices_.size());
  for (std::size_t index : indices_) {
    const BrickRecord& brick = document_.bricks()[index];
    from_.push_back({brick.Top, brick.Left});
  }
}

void MoveBricks::redo() {
  document_.setPlaces(indices_, to_);
}

void MoveBricks::undo() {
  document_.setPlaces(indices_, from_);
}

int MoveBricks::id() const {
  return kMoveId;
}

// Called on the command already on the stack with the newer one. Keeping from_ and taking the
// newer to_ makes one undo go back to the start of the drag. Drag 0 does not merge, so each nudge
// stays a step of its own.
bool MoveBricks::mergeWith(const QUndoCommand* other) {
  const auto* move = static_cast<const MoveBricks*>(other);
  if (drag_ == 0 || move->drag_ != drag_ || move->indices_ != indices_)
    return false;
  to_ = move->to_;
  // A drag that ends where it began leaves nothing to undo.
  setObsolete(to_ == from_);
  return true;
}

RecolourBricks::RecolourBricks(LevelDocument& document, std::vector<std::size_t> indices,
                               double code)
    : QUndoCommand(QStringLiteral("Kleur wijzigen")),
      document_(document),
      indices_(std::move(indices)),
      to_(indices_.size(), code) {
  from_.reserve(indices_.size());
  for (std::size_t index : indices_) from_.push_back(document_.bricks()[index].code);
}

void RecolourBricks::redo() {
  document_.setCodes(indices_, to_);
}

void RecolourBricks::undo() {
  document_.setCodes(indices_, from_);
}

}  // namespace korvelin::editor
