// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <vector>

#include "editor_model/edit_commands.h"
#include "editor_model/level_document.h"
#include "editor_model/placement.h"
#include "editor_model/symmetry.h"

namespace korvelin::editor {

// The edits of the menus, each pushed as one undoable command; none does anything without
// bricks to work on. Those that add bricks return a message for the author when they refuse to
// take the level past the number of bricks the game loads, and an empty text otherwise.

std::vector<BrickRecord> selectedBricks(const LevelDocument& document);
void deleteSelection(LevelDocument& document, QUndoStack& stack);
void recolourSelection(LevelDocument& document, QUndoStack& stack, double code);

// What a move of the selection moves: the selection, and in symmetric drawing the mirror
// images of its bricks, which move mirrored (as movingGroups tells).
struct MovingBricks {
  std::vector<MovingGroup> groups;
  // The command that shifts them; `drag` as PlaceBricks takes it.
  PlaceBricks* shift(LevelDocument& document, double dx, double dy, int drag = 0) const;
};
MovingBricks movingBricks(const LevelDocument& document, Symmetry symmetry,
                          std::optional<std::size_t> reference = std::nullopt);
void moveSelection(LevelDocument& document, QUndoStack& stack, double dx, double dy,
                   Symmetry symmetry);

enum class Mirror { LeftRightOwn, UpDownOwn, LeftRightField, UpDownField };
void mirrorSelection(LevelDocument& document, QUndoStack& stack, Mirror mirror);
// Adds the mirror image about the playfield's middle of each selected brick that lies off the
// middle and whose image is not there already.
QString mirrorCopySelection(LevelDocument& document, QUndoStack& stack);

// Puts the bricks in reading order, row by row from the top and each row from the left, as the
// game's own levels list them, whatever order they were drawn in; bricks on one place keep
// theirs. The order is the order the brick pass meets them.
void orderForReading(LevelDocument& document, QUndoStack& stack);

// Adds the bricks at the end of the level, selected.
QString addBricks(LevelDocument& document, QUndoStack& stack, std::vector<BrickRecord> bricks,
                  const QString& text, int stroke = 0);
// With `centre`, the bricks' middle comes there, snapped; without, they stay where they were
// copied, one brick height lower at a time as long as they would cover bricks exactly.
QString pasteBricks(LevelDocument& document, QUndoStack& stack, std::vector<BrickRecord> bricks,
                    const QString& text, std::optional<QPointF> centre, const Placement& placement);
// A copy of the selection one row of the grid lower (a brick height when placing freely), as
// far down as it takes to cover none.
QString duplicateSelection(LevelDocument& document, QUndoStack& stack, const Placement& placement);
// For the keyboard: a brick of the chosen colour one step right of the last selected brick, or
// on the grid's first place when nothing is selected.
QString addBesideSelection(LevelDocument& document, QUndoStack& stack, const Placement& placement);

// True when a brick at `place` would overlap `brick`.
bool overlaps(BrickPlace place, const BrickRecord& brick);
// True when a brick at `place` would overlap none of the level's bricks.
bool isFree(const LevelDocument& document, BrickPlace place);
// The bricks with, in symmetric drawing, each mirror image that lies off its axis on a free
// place; `leftOut` counts the images that would have overlapped a brick (an image whose place
// holds a brick exactly is there already and not counted).
struct MirroredBricks {
  std::vector<BrickRecord> bricks;
  std::size_t leftOut = 0;
};
// What the status bar says of mirror images left out, so that none goes missing unsaid.
QString leftOutNote(std::size_t count);
MirroredBricks withMirrorImages(const LevelDocument& document, std::vector<BrickRecord> bricks,
                                Symmetry symmetry);

}  // namespace korvelin::editor
