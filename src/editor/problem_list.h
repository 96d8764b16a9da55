// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QTimer>
#include <vector>

#include "editor/level_document.h"
#include "levels/level_problems.h"

namespace korvelin::editor {

// The level's problems as the game's checker finds them, one row each, up to a hundred of a
// kind; a last row per kind counts the rest. A level of thousands of stacked bricks would
// otherwise fill the panel with lines no author reads, and take long to lay out.
class ProblemModel : public QAbstractListModel {
  Q_OBJECT

 public:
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
};

// The problems panel: it checks the level again shortly after every change, and a click on a
// problem selects its bricks.
class ProblemList : public QListView {
  Q_OBJECT

 public:
  explicit ProblemList(LevelDocument& document, QWidget* parent = nullptr);

  // Problems of the file as it was read; they stand until the level is saved or reopened.
  void setFileProblems(std::vector<LevelProblem> problems);
  // Checks now instead of after the pause.
  void checkNow();
  const std::vector<LevelProblem>& problems() const { return model_.problems(); }

 signals:
  void checked(int errors, int warnings);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showBricks(const QModelIndex& index);

  LevelDocument& document_;
  ProblemModel model_;
  std::vector<LevelProblem> fileProblems_;
  QTimer pause_;
};

}  // namespace korvelin::editor
