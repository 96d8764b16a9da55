// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoStack>
#include <vector>

#include "editor/level_document.h"

namespace korvelin::editor {

// The edits of the Edit menu, each pushed as one undoable command; none does anything without
// bricks to work on.
std::vector<BrickRecord> selectedBricks(const LevelDocument& document);
void deleteSelection(LevelDocument& document, QUndoStack& stack);
void nudgeSelection(LevelDocument& document, QUndoStack& stack, float dx, float dy);
void recolourSelection(LevelDocument& document, QUndoStack& stack, double code);
// Adds the bricks at the end of the level, selected. Where they would cover bricks of the level
// exactly (a paste into the level they came from), they are shifted down and right until they
// do not, so the copy shows.
void pasteBricks(LevelDocument& document, QUndoStack& stack, std::vector<BrickRecord> bricks,
                 const QString& text);

}  // namespace korvelin::editor
