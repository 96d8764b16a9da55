// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/edit_commands.h"

#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Holds the undoable changes to a level: adding, removing, moving, recolouring and replacing
// bricks. Each command records at construction what it needs to go back, so it must be made while
// the document is in the state it will change, and pushed before anything else alters that.
// Commands address bricks by index, which holds because the undo stack runs them strictly in
// order. The two ids mark strokes and drags, whose steps may merge into one; a command with id -1
// is not merged by QUndoStack.
enum CommandId { kStrokeId = 1, kDragId };

// Copies in the order of the indices, the order in which insert later gets the bricks back beside
// those same indices.
std::vector<BrickRecord> bricksAt(const LevelDocument& document, const IndexRanges& indices) {
  std::vector<BrickRecord> bricks;
  bricks.reserve(indices.size());
  indices.forEach([&](std::size_t index) { bricks.push_back(document.bricks()[index]); });
  return bricks;
}

BrickPlace placeOf(const BrickRecord& brick) {
  return {brick.Top, brick.Left};
}

void put(BrickRecord& brick, BrickPlace place) {
  brick.Top = place.Top;
  brick.Left = place.Left;
}

}  // namespace

AddRemoveBricks::AddRemoveBricks(LevelDocument& document, IndexRanges indices,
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

AddBricks::AddBricks(LevelDocument& document, std::vector<BrickRecord> bricks, const QString& text,
                     int stroke)
    : AddRemoveBricks(document, {}, std::move(bricks), text), stroke_(stroke) {
  // New bricks go at the end: three added to a level of 10 take the indices 10 to 12. The count
  // comes from bricks_, since the parameter has been moved from by now.
  indices_ = IndexRanges::run(document.size(), bricks_.size());
}

int AddBricks::id() const {
  return stroke_ == 0 ? -1 : kStrokeId;
}

bool AddBricks::mergeWith(const QUndoCommand* other) {
  // The cast holds because QUndoStack merges only commands with equal ids, and kStrokeId is used
  // by this class alone.
  const auto* more = static_cast<const AddBricks*>(other);
  if (more->stroke_ != stroke_ || indices_.empty() || more->indices_.empty())
    return false;
  // Both add at the end of the level, so each holds one run.
  const IndexRanges::Run mine = indices_.runs().front();
  // The runs must join up. A run of 10 to 12 has its end at 13, so the next must start at 13;
  // otherwise one run could not describe both.
  if (more->indices_.runs().front().first != mine.end)
    return false;
  indices_ = IndexRanges::run(mine.first, indices_.size() + more->bricks_.size());
  bricks_.insert(bricks_.end(), more->bricks_.begin(), more->bricks_.end());
  // The whole stroke stays selected, ready to be coloured, mirrored or moved.
  document_.select(indices_, false);
  return true;
}

// The bricks are copied here, while the document still has them, for undo to put back.
RemoveBricks::RemoveBricks(LevelDocument& document, IndexRanges indices)
    : AddRemoveBricks(document, indices, bricksAt(document, indices),
                      ngettext("Delete brick", "Delete bricks", indices.size())) {}

PlaceBricks::PlaceBricks(LevelDocument& document, std::vector<Group> groups, const QString& text,
                         int drag)
    : QUndoCommand(text), document_(document), groups_(std::move(groups)), drag_(drag) {
  keepInexactPlaces();
}

// Finds the bricks that undoing by arithmetic would not bring back to the last bit, and keeps
// their places. As floats, 0.1 shifted by 100000000 becomes 100000000 and comes back as 0. It must
// run while the bricks stand at their starting places, and storing just the exceptions keeps a
// large move small.
void PlaceBricks::keepInexactPlaces() {
  kept_.clear();
  const std::vector<BrickRecord>& bricks = document_.bricks();
  for (const Group& group : groups_) {
    group.bricks.forEach([&](std::size_t index) {
      const BrickPlace place = placeOf(bricks[index]);
      if (!sameBits(group.rule.reverted(group.rule.applied(place)), place))
        kept_.emplace_back(index, place);
    });
  }
}

void PlaceBricks::redo() {
  document_.change([this](std::span<BrickRecord> bricks) {
    for (const Group& group : groups_) {
      group.bricks.forEach([&](std::size_t index) {
        put(bricks[index], group.rule.applied(placeOf(bricks[index])));
      });
    }
  });
}

void PlaceBricks::undo() {
  restore();
}

// Separate from undo and const, so that mergeWith can also call it on the other command, which it
// gets as const.
void PlaceBricks::restore() const {
  document_.change([this](std::span<BrickRecord> bricks) {
    for (const Group& group : groups_) {
      group.bricks.forEach([&](std::size_t index) {
        put(bricks[index], group.rule.reverted(placeOf(bricks[index])));
      });
    }
    // Comes after the rules are reverted, so that the exact places replace the rounded ones.
    for (const auto& [index, place] : kept_) put(bricks[index], place);
  });
}

int PlaceBricks::id() const {
  return drag_ == 0 ? -1 : kDragId;
}

bool PlaceBricks::mergeWith(const QUndoCommand* other) {
  const auto* step = static_cast<const PlaceBricks*>(other);
  if (step->drag_ != drag_ || step->groups_.size() != groups_.size())
    return false;
  // All groups are compared before the document is touched, so a refused merge leaves both steps
  // as they were.
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const Group& mine = groups_[g];
    const Group& theirs = step->groups_[g];
    if (mine.bricks != theirs.bricks || !mine.rule.isShift() || !theirs.rule.isShift())
      return false;
  }
  // Back to where the drag began and one shift by the whole way from there, so that a long drag
  // lands exactly where a single move would, and its undo is exact.
  step->restore();
  restore();
  bool movesNothing = true;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    groups_[g].rule = groups_[g].rule.plus(step->groups_[g].rule);
    movesNothing = movesNothing && groups_[g].rule.movesNothing();
  }
  // The bricks are back at the start here and the rules have changed, so the kept places must be
  // worked out again for the whole way before redo moves anything.
  keepInexactPlaces();
  // Shifts of 120 and -120 add up to nothing. The document is then already right, and the obsolete
  // mark makes the stack drop the command, which leaves no empty step to undo.
  if (movesNothing)
    setObsolete(true);
  else
    redo();
  return true;
}

RecolourBricks::RecolourBricks(LevelDocument& document, IndexRanges indices, double code)
    : QUndoCommand(_("Change colour")),
      document_(document),
      indices_(std::move(indices)),
      to_(code) {
  // The old colours are stored in index order; undo walks the same indices and counts along, so
  // the n-th colour returns to the n-th brick.
  from_.reserve(indices_.size());
  indices_.forEach([&](std::size_t index) { from_.push_back(document_.bricks()[index].code); });
}

void RecolourBricks::redo() {
  document_.change([this](std::span<BrickRecord> bricks) {
    indices_.forEach([&](std::size_t index) { bricks[index].code = to_; });
  });
}

void RecolourBricks::undo() {
  document_.change([this](std::span<BrickRecord> bricks) {
    std::size_t n = 0;
    indices_.forEach([&](std::size_t index) { bricks[index].code = from_[n++]; });
  });
}

// Keeps both whole lists instead of indices, so it can also go between levels with different
// numbers of bricks.
ReplaceBricks::ReplaceBricks(LevelDocument& document, std::vector<BrickRecord> bricks,
                             const QString& text)
    : QUndoCommand(text), document_(document), from_(document.bricks()), to_(std::move(bricks)) {}

void ReplaceBricks::redo() {
  document_.reset(to_);
}

void ReplaceBricks::undo() {
  document_.reset(from_);
}

}  // namespace korvelin::editor
