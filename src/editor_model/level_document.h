// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstddef>
#include <span>
#include <vector>

#include "editor_model/index_ranges.h"
#include "levels/level_file.h"

namespace korvelin::editor {

// The level being edited: its bricks in file order (the order the brick pass meets them) and
// which of them are selected. It knows no widgets; undo commands change it, views read it.
// Index lists passed in are ascending.
class LevelDocument : public QObject {
  Q_OBJECT

 public:
  const std::vector<BrickRecord>& bricks() const { return bricks_; }
  std::size_t size() const { return bricks_.size(); }

  // Replaces every brick, selecting none.
  void reset(std::vector<BrickRecord> bricks);

  // Puts each brick at its index in the list as it stands after the insertion; the inserted
  // bricks become the selection.
  void insert(const IndexRanges& at, std::span<const BrickRecord> bricks);
  void remove(const IndexRanges& indices);
  // Lets `edit` change bricks in place (never their number), then tells the views once.
  template <typename Edit>
  void change(Edit&& edit) {
    edit(std::span<BrickRecord>(bricks_));
    emit bricksChanged();
  }

  bool isSelected(std::size_t index) const { return selected_[index] != 0; }
  std::vector<std::size_t> selection() const;
  IndexRanges selectedRanges() const;
  std::size_t selectionSize() const { return selectionSize_; }
  void select(std::span<const std::size_t> indices, bool add);
  void select(const IndexRanges& indices, bool add);
  void toggle(std::size_t index);
  void selectAll();
  void clearSelection();

 signals:
  void bricksChanged();
  void selectionChanged();

 private:
  void countSelection();

  std::vector<BrickRecord> bricks_;
  std::vector<char> selected_;  // one flag per brick, kept in step with bricks_
  std::size_t selectionSize_ = 0;
};

}  // namespace korvelin::editor
