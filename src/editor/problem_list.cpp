// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/problem_list.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <map>

#include "editor/problem_texts.h"

namespace korvelin::editor {

namespace {

// Long enough that a drag of many bricks is not checked at every step, short enough to feel
// live.
constexpr int kCheckPauseMs = 150;

constexpr std::size_t kShownPerKind = 100;

}  // namespace

int ProblemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size() + more_.size());
}

QVariant ProblemModel::data(const QModelIndex& index, int role) const {
  const auto row = static_cast<std::size_t>(index.row());
  if (!index.isValid() || row >= shown_.size() + more_.size())
    return {};
  const bool isMore = row >= shown_.size();
  const Severity severity = isMore ? more_[row - shown_.size()].severity : shown_[row].severity;
  switch (role) {
    case Qt::DisplayRole:
      if (isMore) {
        const More& more = more_[row - shown_.size()];
        return moreText(more.kind, more.count);
      }
      return problemText(shown_[row]);
    case Qt::ToolTipRole:
      if (isMore || shown_[row].brick == kNoBrick)
        return QStringLiteral("Een probleem van het level als geheel");
      return QStringLiteral("Klik om het blokje te kiezen");
    case Qt::DecorationRole:
      return QApplication::style()->standardIcon(severity == Severity::Error
                                                     ? QStyle::SP_MessageBoxCritical
                                                     : QStyle::SP_MessageBoxWarning);
    default:
      return {};
  }
}

void ProblemModel::setProblems(const std::vector<LevelProblem>& problems) {
  beginResetModel();
  shown_.clear();
  more_.clear();
  std::map<ProblemKind, More> seen;
  for (const LevelProblem& problem : problems) {
    More& kind =
        seen.try_emplace(problem.kind, More{problem.kind, problem.severity, 0}).first->second;
    if (++kind.count <= kShownPerKind)
      shown_.push_back(problem);
  }
  for (const auto& entry : seen) {
    const More& kind = entry.second;
    if (kind.count > kShownPerKind)
      more_.push_back({kind.kind, kind.severity, kind.count - kShownPerKind});
  }
  endResetModel();
}

ProblemList::ProblemList(LevelDocument& document, QWidget* parent)
    : QListView(parent), document_(document) {
  setModel(&model_);
  setWordWrap(true);
  setUniformItemSizes(false);
  setToolTip(
      QStringLiteral("Wat het spel van dit level vindt; klik op een regel om het blokje "
                     "te kiezen"));
  pause_.setSingleShot(true);
  pause_.setInterval(kCheckPauseMs);
  connect(&pause_, &QTimer::timeout, this, &ProblemList::checkNow);
  connect(&document_, &LevelDocument::bricksChanged, &pause_, qOverload<>(&QTimer::start));
  connect(this, &QListView::clicked, this, &ProblemList::showBricks);
}

void ProblemList::setFileProblems(std::vector<LevelProblem> problems) {
  fileProblems_ = std::move(problems);
  checkNow();
}

void ProblemList::checkNow() {
  pause_.stop();
  std::vector<LevelProblem> problems = fileProblems_;
  std::vector<LevelProblem> brickProblems = checkBricks(document_.bricks());
  problems.insert(problems.end(), brickProblems.begin(), brickProblems.end());
  const auto errors = std::count_if(problems.begin(), problems.end(), [](const auto& problem) {
    return problem.severity == Severity::Error;
  });
  const auto warnings = static_cast<std::ptrdiff_t>(problems.size()) - errors;
  model_.setProblems(problems);
  emit checked(static_cast<int>(errors), static_cast<int>(warnings));
}

void ProblemList::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (model_.rowCount() > 0)
    return;
  // An empty panel says so, so that the author knows the check ran.
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Geen problemen: het spel laadt dit level zoals je het ziet."));
}

void ProblemList::showBricks(const QModelIndex& index) {
  const LevelProblem& problem = model_.problems()[static_cast<std::size_t>(index.row())];
  // The brick the problem is about, alone: a Delete then takes only that one away.
  if (problem.brick >= document_.size())
    return;
  const std::size_t brick[] = {problem.brick};
  document_.select(brick, false);
}

}  // namespace korvelin::editor
