// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/level_session.h"

#include <QFileInfo>

#include "editor_model/edit_commands.h"
#include "editor_model/level_storage.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

LevelSession::LevelSession(QString path) : path_(std::move(path)) {
  open();
}

void LevelSession::open() {
  OpenedLevel opened = read();
  stack_.clear();
  document_.reset(std::move(opened.bricks));
  // Saving would write less than the file holds, so the level is not as saved even untouched.
  if (opened.damaged)
    stack_.resetClean();
}

OpenedLevel LevelSession::read() {
  stamp_ = asked_ = diskStamp(path_);
  OpenedLevel opened = openLevel(path_);
  fileProblems_ = std::move(opened.fileProblems);
  missing_ = opened.missing;
  openingMessage_ = opened.message;
  unsavable_ = opened.savable ? QString() : opened.message;
  return opened;
}

QString LevelSession::name() const {
  return QFileInfo(path_).fileName();
}

bool LevelSession::changedOnDisk() const {
  return diskStamp(path_) != stamp_;
}

bool LevelSession::askedAboutDisk() const {
  return diskStamp(path_) == asked_;
}

void LevelSession::noteAskedAboutDisk() {
  asked_ = diskStamp(path_);
}

QString LevelSession::save() {
  const QString failure = writeCopy(path_);
  if (failure.isEmpty())
    settle();
  return failure;
}

QString LevelSession::writeCopy(const QString& path) const {
  return saveLevel(path, document_.bricks());
}

void LevelSession::moveTo(const QString& path) {
  path_ = path;
  if (isWorthWriting())
    settle();
  else
    open();
}

void LevelSession::settle() {
  stack_.setClean();
  stamp_ = asked_ = diskStamp(path_);
  // The file now holds exactly the bricks shown, so what was wrong with the old file is gone.
  fileProblems_.clear();
  missing_ = false;
  unsavable_.clear();
}

void LevelSession::reload() {
  OpenedLevel opened = read();
  stack_.push(new ReplaceBricks(document_, std::move(opened.bricks), _("Reload from disk")));
  stack_.setClean();
  if (opened.damaged)
    stack_.resetClean();
}

void LevelSession::recover(std::vector<BrickRecord> bricks) {
  stack_.push(new ReplaceBricks(document_, std::move(bricks), _("Restore unsaved changes")));
}

}  // namespace korvelin::editor
