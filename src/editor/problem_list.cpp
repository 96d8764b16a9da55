// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/problem_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <map>

#include "editor_model/problem_texts.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Long enough that a drag of many bricks is not checked at every step, short enough to feel
// live.
constexpr int kCheckPauseMs = 150;

// Counts rows for each kind of problem separately, not for the list as a whole.
constexpr std::size_t kShownPerKind = 100;

// Drawn here rather than taken from the style: a style's pure red would be taken for the
// playfield's red line by whoever looks for it on the screen, and the look stays the same on
// every desktop.
const QColor kErrorColour(196, 32, 48);
const QColor kWarningColour(240, 170, 0);

// Draws the icon at two sizes, so that Qt can pick the nearer one. Shapes scale with the size,
// apart from a margin of one pixel: at 16 the pen is 2 wide and the cross runs from 5.12 to 10.88,
// at 32 the pen is 4 wide.
QIcon problemIcon(Severity severity) {
  QIcon icon;
  for (const int size : {16, 32}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(Qt::NoPen);
    if (severity == Severity::Error) {
      painter.setBrush(kErrorColour);
      painter.drawEllipse(QRectF(1, 1, s - 2, s - 2));
      painter.setPen(QPen(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
      painter.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    } else {
      painter.setBrush(kWarningColour);
      painter.drawPolygon(QPolygonF({QPointF(s / 2, 1), QPointF(s - 1, s - 2), QPointF(1, s - 2)}));
      painter.setPen(QPen(Qt::black, s / 8, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(s / 2, s * 0.38), QPointF(s / 2, s * 0.62));
      // With a round cap a single point becomes a dot as wide as the pen, the foot of the
      // exclamation mark.
      painter.drawPoint(QPointF(s / 2, s * 0.78));
    }
    // The painter must let go of the picture before the icon takes it.
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

// The icons are pixmaps, which Qt can only make once the application object exists, so no model
// may be built before that.
ProblemModel::ProblemModel()
    : errorIcon_(problemIcon(Severity::Error)), warningIcon_(problemIcon(Severity::Warning)) {}

// A flat list: rows have no children, so a valid parent gives 0. The rows of shown_ come first,
// then those of more_.
int ProblemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size() + more_.size());
}

// An invalid index has row -1, which turns into a huge number here and is refused below. With 3
// problems shown and 2 counting rows, row 4 is more_[1].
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
      // isMore is tested first, because shown_ has no entry for a counting row.
      if (isMore || shown_[row].brick == kNoBrick)
        return QString(_("A problem of the level as a whole"));
      return QString(_("Click to choose the brick"));
    case Qt::DecorationRole:
      return severity == Severity::Error ? errorIcon_ : warningIcon_;
    default:
      return {};
  }
}

// Of 250 problems of one kind the first 100 get a row and one last row counts the other 150.
// Problem rows keep the order they are given in; the counting rows follow the order of the kinds
// in the map, whatever their severity.
void ProblemModel::setProblems(const std::vector<LevelProblem>& problems) {
  beginResetModel();
  shown_.clear();
  more_.clear();
  std::map<ProblemKind, More> seen;
  for (const LevelProblem& problem : problems) {
    // Only the first problem of a kind adds an entry, with count 0, and its severity then stands
    // for the whole kind.
    More& kind =
        seen.try_emplace(problem.kind, More{problem.kind, problem.severity, 0}).first->second;
    // Counting goes on past the limit, since the total is needed for the last row.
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

ProblemList::ProblemList(QWidget* parent) : QListView(parent) {
  setModel(&model_);
  setWordWrap(true);
  setUniformItemSizes(false);
  setToolTip(_("What the game finds of this level; click a line to choose the brick and show it"));
  // Starting a running timer begins its pause anew, so a stream of changes leads to one check, 150
  // ms after the last of them.
  pause_.setSingleShot(true);
  pause_.setInterval(kCheckPauseMs);
  connect(&pause_, &QTimer::timeout, this, &ProblemList::checkNow);
  connect(this, &QListView::clicked, this, &ProblemList::chooseBrick);
  // Activation brings in the keyboard. Where the desktop activates on a click, both signals arrive
  // for it, and the same brick is simply selected again.
  connect(this, &QListView::activated, this, &ProblemList::chooseBrick);
}

// The old level is disconnected first, or its changes would still start the timer. The document
// may be null, in which case only the problems of the file are listed. The check runs at once, so
// the panel does not show the former level during the pause.
void ProblemList::setLevel(LevelDocument* document, std::vector<LevelProblem> fileProblems) {
  disconnect(bricksConnection_);
  document_ = document;
  if (document_) {
    bricksConnection_ =
        connect(document_, &LevelDocument::bricksChanged, &pause_, qOverload<>(&QTimer::start));
  }
  fileProblems_ = std::move(fileProblems);
  checkNow();
}

void ProblemList::checkNow() {
  // A check that was still waiting is covered by this one.
  pause_.stop();
  std::vector<LevelProblem> problems = fileProblems_;
  if (document_) {
    for (LevelProblem& problem : checkBricks(document_->bricks()))
      problems.push_back(std::move(problem));
  }
  // What stops the level from playing as drawn comes first.
  std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) {
    // True only for an error before a non-error. The sort is stable, so within each group the
    // problems of the file stay ahead of those of the bricks.
    return a.severity == Severity::Error && b.severity != Severity::Error;
  });
  // Counted over the full list, before the model limits its rows: the signal can report 250 errors
  // where 100 have a row of their own.
  const auto errors = std::count_if(problems.begin(), problems.end(), [](const auto& problem) {
    return problem.severity == Severity::Error;
  });
  const auto warnings = static_cast<std::ptrdiff_t>(problems.size()) - errors;
  model_.setProblems(problems);
  emit checked(static_cast<int>(errors), static_cast<int>(warnings));
}

bool ProblemList::event(QEvent* event) {
  // The arrows move through the list here, instead of moving the chosen bricks.
  if (event->type() == QEvent::ShortcutOverride) {
    // Qt asks with this event before it fires a shortcut; accepting it makes the key arrive as an
    // ordinary press. Other keys are left to the base class.
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        event->accept();
        return true;
      default:
        break;
    }
  }
  return QListView::event(event);
}

void ProblemList::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (model_.rowCount() > 0)
    return;
  // An empty panel says so, so that the author knows the check ran.
  QPainter painter(viewport());
  // An item view draws on its viewport, so the text goes there too, 8 pixels in from each side.
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::TextWordWrap,
                   _("No problems: the game loads this level as you see it."));
}

// Only rows with a problem of their own lead to a brick; a counting row lies past the end of
// problems() and is ignored.
void ProblemList::chooseBrick(const QModelIndex& index) {
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= model_.problems().size())
    return;
  // The list can lag behind the bricks during the pause, so the brick number is checked against
  // the present size before it is used.
  const LevelProblem& problem = model_.problems()[row];
  // The brick the problem is about, alone: a Delete then takes only that one away.
  if (!document_ || problem.brick >= document_->size())
    return;
  const std::size_t brick[] = {problem.brick};
  // Selected before the signal, so whoever handles brickChosen already finds the new selection.
  document_->select(brick, false);
  emit brickChosen(problem.brick);
}

}  // namespace korvelin::editor
