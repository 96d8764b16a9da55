// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QUndoGroup>
#include <QWidget>

#include "editor_model/level_document.h"
#include "editor_model/placement.h"

namespace korvelin::editor {

// The selection's place and colour as numbers, to read and to type: Top and Left of its top
// left corner (of the one brick, or of the box around several) and its colour. Typing a place
// moves the whole selection there, as one step to undo; in symmetric drawing the mirror images
// move along.
class PropertiesPanel : public QWidget {
  Q_OBJECT

 public:
  PropertiesPanel(QUndoGroup& undo, const Placement& placement, QWidget* parent = nullptr);

  void setDocument(LevelDocument* document);

  QLineEdit& topField() { return *top_; }
  QLineEdit& leftField() { return *left_; }
  QComboBox& colourField() { return *colour_; }
  QLabel& subject() { return *subject_; }
  // Forgets what was typed and not applied: the fields show the selection again.
  void revertTyping();

 private:
  void refresh();
  void placeTyped();
  void colourChosen(int index);

  QUndoGroup& undo_;
  const Placement& placement_;
  LevelDocument* document_ = nullptr;
  QMetaObject::Connection bricksConnection_;
  QMetaObject::Connection selectionConnection_;
  QLabel* subject_;
  QLineEdit* top_;
  QLineEdit* left_;
  QComboBox* colour_;
};

}  // namespace korvelin::editor
