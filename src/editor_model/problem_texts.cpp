// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/problem_texts.h"

#include <QLocale>

#include "levels/level_limits.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Builds the sentences that describe level problems. problemText() wraps the severity around
// placed(), which puts the line and column before the fragment from what(); moreText() makes whole
// sentences for problems that are only counted. The inner fragments have no closing full stop,
// since the outer sentence adds it. Brick indexes count from 0 in the problems and from 1 in the
// text.
QString brick(std::size_t index) {
  return QString::number(index + 1);
}

QString count(std::size_t number) {
  // Amounts follow the default locale, such as its digit grouping, while brick and line numbers
  // stay plain digits.
  return QLocale().toString(static_cast<qulonglong>(number));
}

// "bricks 1, 2 and 10", with a count of the rest of a stack too high to name.
QString overlappedBricks(const LevelProblem& problem) {
  const std::vector<std::size_t>& named = problem.overlapped;
  // The count must be at least the number of named bricks, or this unsigned subtraction wraps
  // round to a huge number.
  const std::size_t unnamed = problem.overlappedCount - named.size();
  QString list;
  // Indexes 0, 1 and 9 with a count of 3 grow from "1" to "1, 2" to "1, 2 and 10". With a count of
  // 5 the last join is a comma too, because "and 2 more" still follows.
  for (std::size_t n = 0; n < named.size(); ++n) {
    if (n == 0)
      list = brick(named[n]);
    else if (n + 1 == named.size() && unnamed == 0)
      list = QString(_("%1 and %2")).arg(list, brick(named[n]));
    else
      // TRANSLATORS: two or more brick numbers in a list, %2 added to those in %1.
      list = QString(_("%1, %2")).arg(list, brick(named[n]));
  }
  if (unnamed > 0)
    // TRANSLATORS: the brick numbers named, and how many more there are.
    list = QString(_("%1 and %2 more")).arg(list, count(unnamed));
  // The plural follows the full count, so one named brick with others unnamed still reads
  // "bricks".
  return QString(ngettext("brick %1", "bricks %1", problem.overlappedCount)).arg(list);
}

QString unreadable(LevelFault fault) {
  switch (fault) {
    case LevelFault::Missing:
      return _("the file is missing, so the game has an empty level here");
    case LevelFault::NotAFile:
      return _("where the file should be there is no ordinary file");
    case LevelFault::LinkLoop:
      return _("the file is a symbolic link that runs around in a circle");
    // Every fault without wording of its own ends here.
    default:
      return _("the file cannot be read");
  }
}

QString what(const LevelProblem& problem) {
  // Without a default label, a compiler can warn about a kind that has no case; a value outside
  // the enum gives an empty text.
  switch (problem.kind) {
    case ProblemKind::Unreachable:
      return QString(_("brick %1 lies where the ball never comes; this level cannot be finished"))
          .arg(brick(problem.brick));
    case ProblemKind::Overlap:
      return QString(_("brick %1 overlaps %2"))
          .arg(brick(problem.brick), overlappedBricks(problem));
    case ProblemKind::UnusualColour:
      return QString(_("brick %1 has a colour code outside 1 to 4; the game then gives it the "
                       "green picture"))
          .arg(brick(problem.brick));
    case ProblemKind::TooManyBricks:
      return QString(_("more than %1 bricks: the game leaves out brick %2 and all that follow"))
          .arg(count(kMaxLevelBricks), brick(problem.brick));
    case ProblemKind::NoBricks:
      return _(
          "the level has no bricks; right after the launch the game goes on to the next "
          "level");
    case ProblemKind::Misaligned:
      return _("this line does not hold three values, so the values shift on to the next brick");
    case ProblemKind::StoppedEarly:
      return _("reading stopped here at a wrong value; the game loads nothing of what follows");
    case ProblemKind::Unreadable:
      return unreadable(problem.fault);
  }
  return {};
}

// The problem with the place in the file it names, if any.
QString placed(const LevelProblem& problem) {
  if (problem.line == 0)
    return what(problem);
  if (problem.column == 0)
    return QString(_("line %1: %2")).arg(QString::number(problem.line), what(problem));
  // One arg() call fills all three places in a single pass, so nothing inside the problem's text
  // is taken for a placeholder.
  return QString(_("line %1, column %2: %3"))
      .arg(QString::number(problem.line), QString::number(problem.column), what(problem));
}

}  // namespace

QString problemText(const LevelProblem& problem) {
  // Any severity other than Error reads as a warning.
  return QString(problem.severity == Severity::Error ? _("Error, %1.") : _("Warning, %1."))
      .arg(placed(problem));
}

// The raw number picks the singular or plural form, and count() then writes it into the sentence.
QString moreText(ProblemKind kind, std::size_t number) {
  switch (kind) {
    case ProblemKind::Unreachable:
      return QString(ngettext("… and %1 more brick where the ball never comes.",
                              "… and %1 more bricks where the ball never comes.", number))
          .arg(count(number));
    case ProblemKind::Overlap:
      return QString(ngettext("… and %1 more brick that overlaps another.",
                              "… and %1 more bricks that overlap another.", number))
          .arg(count(number));
    case ProblemKind::UnusualColour:
      return QString(ngettext("… and %1 more brick with a colour code outside 1 to 4.",
                              "… and %1 more bricks with a colour code outside 1 to 4.", number))
          .arg(count(number));
    // Kinds without a sentence of their own, such as Misaligned, share this general one.
    default:
      return QString(ngettext("… and %1 more problem of this kind.",
                              "… and %1 more problems of this kind.", number))
          .arg(count(number));
  }
}

}  // namespace korvelin::editor
