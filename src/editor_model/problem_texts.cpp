// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/problem_texts.h"

#include <QLocale>

#include "levels/level_limits.h"

namespace korvelin::editor {

namespace {

QString brick(std::size_t index) {
  return QString::number(index + 1);
}

// "blokjes 1, 2 en 10", with a count of the rest of a stack too high to name.
QString overlappedBricks(const LevelProblem& problem) {
  const std::vector<std::size_t>& named = problem.overlapped;
  const std::size_t unnamed = problem.overlappedCount - named.size();
  QString text =
      problem.overlappedCount == 1 ? QStringLiteral("blokje ") : QStringLiteral("blokjes ");
  for (std::size_t n = 0; n < named.size(); ++n) {
    if (n > 0)
      text += n + 1 == named.size() && unnamed == 0 ? QStringLiteral(" en ") : QStringLiteral(", ");
    text += brick(named[n]);
  }
  if (unnamed > 0)
    text += QStringLiteral(" en nog %1")
                .arg(QLocale(QLocale::Dutch).toString(static_cast<qulonglong>(unnamed)));
  return text;
}

QString unreadable(LevelFault fault) {
  switch (fault) {
    case LevelFault::Missing:
      return QStringLiteral("het bestand ontbreekt, dus het spel heeft hier een leeg level");
    case LevelFault::NotAFile:
      return QStringLiteral("op de plaats van het bestand staat geen gewoon bestand");
    case LevelFault::LinkLoop:
      return QStringLiteral("het bestand is een symbolische koppeling die in een kring rondloopt");
    default:
      return QStringLiteral("het bestand kan niet worden gelezen");
  }
}

QString where(const LevelProblem& problem) {
  if (problem.line == 0)
    return {};
  if (problem.column == 0)
    return QStringLiteral("regel %1: ").arg(problem.line);
  return QStringLiteral("regel %1, kolom %2: ").arg(problem.line).arg(problem.column);
}

QString what(const LevelProblem& problem) {
  switch (problem.kind) {
    case ProblemKind::Unreachable:
      return QStringLiteral(
                 "blokje %1 ligt waar de bal nooit komt; dit level is niet uit te "
                 "spelen")
          .arg(brick(problem.brick));
    case ProblemKind::Overlap:
      return QStringLiteral("blokje %1 overlapt %2")
          .arg(brick(problem.brick), overlappedBricks(problem));
    case ProblemKind::UnusualColour:
      return QStringLiteral(
                 "blokje %1 heeft een kleurcode buiten 1 tot 4; het spel geeft het dan het "
                 "groene plaatje")
          .arg(brick(problem.brick));
    case ProblemKind::TooManyBricks:
      return QStringLiteral("meer dan %1 blokjes: het spel laat blokje %2 en alle volgende weg")
          .arg(QLocale(QLocale::Dutch).toString(static_cast<qulonglong>(kMaxLevelBricks)),
               brick(problem.brick));
    case ProblemKind::NoBricks:
      return QStringLiteral(
          "het level heeft geen blokjes; het spel gaat meteen na de lancering naar het "
          "volgende level");
    case ProblemKind::Misaligned:
      return QStringLiteral(
          "deze regel houdt geen drie waarden, dus schuiven de waarden door "
          "naar het volgende blokje");
    case ProblemKind::StoppedEarly:
      return QStringLiteral(
          "hier stopte het lezen bij een foute waarde; het spel laadt niets "
          "van wat erna staat");
    case ProblemKind::Unreadable:
      return unreadable(problem.fault);
  }
  return {};
}

}  // namespace

QString problemText(const LevelProblem& problem) {
  const QString prefix = problem.severity == Severity::Error ? QStringLiteral("Fout, ")
                                                             : QStringLiteral("Waarschuwing, ");
  return prefix + where(problem) + what(problem) + '.';
}

QString moreText(ProblemKind kind, std::size_t count) {
  const QString number = QLocale(QLocale::Dutch).toString(static_cast<qulonglong>(count));
  switch (kind) {
    case ProblemKind::Unreachable:
      return QStringLiteral("… en nog %1 blokjes waar de bal nooit komt.").arg(number);
    case ProblemKind::Overlap:
      return QStringLiteral("… en nog %1 blokjes die een ander overlappen.").arg(number);
    case ProblemKind::UnusualColour:
      return QStringLiteral("… en nog %1 blokjes met een kleurcode buiten 1 tot 4.").arg(number);
    default:
      return QStringLiteral("… en nog %1 problemen van deze soort.").arg(number);
  }
}

}  // namespace korvelin::editor
