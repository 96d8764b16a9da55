// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>
#include <vector>

#include "editor/level_document.h"

namespace korvelin::editor {

// Adding and removing share one base: each entry remembers its brick's index, so an undo puts
// the brick back in its place in the file, and with it its place in the brick pass.
class AddRemoveBricks : public QUndoCommand {
 protected:
  AddRemoveBricks(LevelDocument& document, std::vector<std::size_t> indices,
                  std::vector<BrickRecord> bricks, const QString& text);
  void addThem();
  void removeThem();

  LevelDocument& document_;
  std::vector<std::size_t> indices_;  // ascending
  std::vector<BrickRecord> bricks_;
};

// New bricks go at the end of the file, selected.
class AddBricks : public AddRemoveBricks {
 public:
  AddBricks(LevelDocument& document, std::vector<BrickRecord> bricks, const QString& text);
  void redo() override { addThem(); }
  void undo() override { removeThem(); }
};

class RemoveBricks : public AddRemoveBricks {
 public:
  RemoveBricks(LevelDocument& document, std::vector<std::size_t> indices);
  void redo() override { removeThem(); }
  void undo() override { addThem(); }
};

// Moves bricks to new places. All the steps of one drag merge into one command.
class MoveBricks : public QUndoCommand {
 public:
  // `drag` names the drag the move belongs to; 0 for a move that stands alone.
  MoveBricks(LevelDocument& document, std::vector<std::size_t> indices, std::vector<BrickPlace> to,
             int drag);
  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  LevelDocument& document_;
  std::vector<std::size_t> indices_;
  std::vector<BrickPlace> from_;
  std::vector<BrickPlace> to_;
  int drag_;
};

class RecolourBricks : public QUndoCommand {
 public:
  RecolourBricks(LevelDocument& document, std::vector<std::size_t> indices, double code);
  void redo() override;
  void undo() override;

 private:
  LevelDocument& document_;
  std::vector<std::size_t> indices_;
  std::vector<double> from_;
  std::vector<double> to_;
};

}  // namespace korvelin::editor
