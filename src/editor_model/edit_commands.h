// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>
#include <utility>
#include <vector>

#include "editor_model/index_ranges.h"
#include "editor_model/level_document.h"
#include "editor_model/place_rule.h"

namespace korvelin::editor {

// Every command holds only what it changes: the indices as runs, and what they were where the
// change cannot give it back by itself. The undo memory grows with the change, not the level.

// Adding and removing share one base: each entry remembers its brick's index, so an undo puts
// the brick back in its place in the file, and with it its place in the brick pass.
class AddRemoveBricks : public QUndoCommand {
 protected:
  AddRemoveBricks(LevelDocument& document, IndexRanges indices, std::vector<BrickRecord> bricks,
                  const QString& text);
  void addThem();
  void removeThem();

  LevelDocument& document_;
  IndexRanges indices_;
  std::vector<BrickRecord> bricks_;
};

// New bricks go at the end of the file, selected. The bricks one stroke of the pen paints merge
// into one command, so one undo takes the stroke away.
class AddBricks : public AddRemoveBricks {
 public:
  // `stroke` names the stroke the bricks belong to; 0 for an addition that stands alone.
  AddBricks(LevelDocument& document, std::vector<BrickRecord> bricks, const QString& text,
            int stroke = 0);
  void redo() override { addThem(); }
  void undo() override { removeThem(); }
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  int stroke_;
};

class RemoveBricks : public AddRemoveBricks {
 public:
  RemoveBricks(LevelDocument& document, IndexRanges indices);
  void redo() override { removeThem(); }
  void undo() override { addThem(); }
};

// Moves groups of bricks each by its own rule: a selection and the mirror images that follow it,
// or a mirror. The rules are undone by their inverses; the places an inverse would not give
// back to the bit (off whole twips, or far out) are kept as they were. All the steps of one
// drag merge into one command that shifts from where the drag began.
class PlaceBricks : public QUndoCommand {
 public:
  struct Group {
    IndexRanges bricks;
    PlaceRule rule;
  };

  // `drag` names the drag the move belongs to; 0 for a move that stands alone. Groups do not
  // share bricks.
  PlaceBricks(LevelDocument& document, std::vector<Group> groups, const QString& text,
              int drag = 0);
  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  // How many places are kept because their rule's inverse would not give them back.
  std::size_t keptPlaces() const { return kept_.size(); }

 private:
  void keepInexactPlaces();
  void restore() const;

  LevelDocument& document_;
  std::vector<Group> groups_;
  std::vector<std::pair<std::size_t, BrickPlace>> kept_;
  int drag_;
};

class RecolourBricks : public QUndoCommand {
 public:
  RecolourBricks(LevelDocument& document, IndexRanges indices, double code);
  void redo() override;
  void undo() override;

 private:
  LevelDocument& document_;
  IndexRanges indices_;
  std::vector<double> from_;
  double to_;
};

// Puts other bricks in the place of all of them: a new, empty level, or the file as it is on
// disk now.
class ReplaceBricks : public QUndoCommand {
 public:
  ReplaceBricks(LevelDocument& document, std::vector<BrickRecord> bricks, const QString& text);
  void redo() override;
  void undo() override;

 private:
  LevelDocument& document_;
  std::vector<BrickRecord> from_;
  std::vector<BrickRecord> to_;
};

}  // namespace korvelin::editor
