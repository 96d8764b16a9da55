// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUndoStack>
#include <vector>

#include "editor_model/disk_stamp.h"
#include "editor_model/level_document.h"
#include "editor_model/level_storage.h"
#include "levels/level_problems.h"

namespace korvelin::editor {

// One level as the editor holds it while it runs: its bricks, its own undo history, and what
// its file held when last read or written. Switching to another level and back keeps all of it.
class LevelSession {
 public:
  // Opens the level at `path`; a missing file is an empty level.
  explicit LevelSession(QString path);

  LevelDocument& document() { return document_; }
  const LevelDocument& document() const { return document_; }
  QUndoStack& stack() { return stack_; }
  const QUndoStack& stack() const { return stack_; }
  const QString& path() const { return path_; }
  QString name() const;

  bool isModified() const { return !stack_.isClean(); }
  // Changed by the author since the file was read or written: what kept work keeps. A damaged
  // file opened untouched is unsaved too, but holds nothing its file lacks.
  bool hasUnsavedEdits() const { return isModified() && stack_.count() > 0; }
  // What is wrong with the file as it was read; gone once the level is saved.
  const std::vector<LevelProblem>& fileProblems() const { return fileProblems_; }
  bool wasMissing() const { return missing_; }
  // What the author is told when the level is first shown; empty when it opened cleanly.
  const QString& openingMessage() const { return openingMessage_; }
  // Why the level cannot be saved; empty when it can.
  const QString& unsavable() const { return unsavable_; }

  // True when the file is no longer what the editor last read or wrote.
  bool changedOnDisk() const;
  // True when the author has been asked about the file as it is now, and once is enough.
  bool askedAboutDisk() const;
  void noteAskedAboutDisk();

  // Writes the bricks; returns a message for the author on failure, empty on success.
  QString save();
  // For saving a whole set elsewhere: writes the bricks to `path`, unless the level has neither
  // bricks nor changes, and then goes on there, where the level is as saved.
  bool isWorthWriting() const { return isModified() || document_.size() > 0; }
  QString writeCopy(const QString& path) const;
  void moveTo(const QString& path);
  // Takes the file's bricks as they are on disk now, as one step the author can undo.
  void reload();
  // Takes bricks kept from an earlier run that ended unsaved, as one step the author can undo.
  void recover(std::vector<BrickRecord> bricks);

 private:
  void open();
  // The file now holds the bricks as they stand.
  void settle();
  // Reads the file and takes what is known of it; the bricks are the caller's.
  OpenedLevel read();

  QString path_;
  LevelDocument document_;
  QUndoStack stack_;
  std::vector<LevelProblem> fileProblems_;
  bool missing_ = false;
  QString openingMessage_;
  QString unsavable_;
  DiskStamp stamp_;
  DiskStamp asked_;
};

}  // namespace korvelin::editor
