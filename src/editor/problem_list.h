// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <QTimer>
#include <vector>

#include "editor_model/level_document.h"
#include "levels/level_problems.h"

namespace korvelin::editor {

// The level's problems as the game's checker finds them, one row each, up to a hundred of a
// kind; a last row per kind counts the rest. A level of thousands of stacked bricks would
// otherwise fill the panel with lines no author reads, and take long to lay out.
class ProblemModel : public QAbstractListModel {
  Q_OBJECT

 public:
  ProblemModel();
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  void setProblems(const std::vector<LevelProblem>& problems);
  // The problems that have a row.
  const std::vector<LevelProblem>& problems() const { return shown_; }

 private:
  struct More {
    ProblemKind kind;
    Severity severity;
    std::size_t count;
  };

  std::vector<LevelProblem> shown_;
  std::vector<More> more_;
  QIcon errorIcon_;
  QIcon warningIcon_;
};

// The problems panel: errors first, then warnings. It checks the level again shortly after every
// change, and a click on a problem (or Return on it) selects the brick it is about.
class ProblemList : public QListView {
  Q_OBJECT

 public:
  explicit ProblemList(QWidget* parent = nullptr);

  // The level shown, with the problems of its file as it was read; they stand until the level is
  // saved or reopened.
  void setLevel(LevelDocument* document, std::vector<LevelProblem> fileProblems);
  // Checks now instead of after the pause.
  void checkNow();
  const std::vector<LevelProblem>& problems() const { return model_.problems(); }

 signals:
  void checked(int errors, int warnings);
  void brickChosen(std::size_t index);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void chooseBrick(const QModelIndex& index);

  LevelDocument* document_ = nullptr;
  QMetaObject::Connection bricksConnection_;
  ProblemModel model_;
  std::vector<LevelProblem> fileProblems_;
  QTimer pause_;
};

}  // namespace korvelin::editor
