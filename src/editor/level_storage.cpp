// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <limits>

#include "editor/problem_texts.h"
#include "levels/level_limits.h"
#include "levels/level_writer.h"

namespace korvelin::editor {

namespace {

// Why a file could not be read at all, with %1 for its name; empty when it could.
QString unreadableText(LevelFault fault) {
  switch (fault) {
    case LevelFault::NotAFile:
      return QStringLiteral(
          "Op de plaats van %1 staat geen gewoon bestand maar bijvoorbeeld een "
          "map of een pijp.");
    case LevelFault::Unreadable:
      return QStringLiteral("%1 kan niet worden gelezen (geen leesrechten?).");
    case LevelFault::LinkLoop:
      return QStringLiteral("%1 is een symbolische koppeling die in een kring rondloopt.");
    default:
      return {};
  }
}

QString keptNotice() {
  return QStringLiteral("Het oude bestand is niet veranderd.");
}

}  // namespace

OpenedLevel openLevel(const QString& path) {
  OpenedLevel opened;
  const QString name = QFileInfo(path).fileName();
  // Every brick is read, also beyond what a level can hold, so that the problems panel can
  // show the excess instead of the editor dropping it unseen.
  LevelRead read =
      readLevelFile(QFile::encodeName(path).toStdString(), std::numeric_limits<std::size_t>::max());
  opened.fileProblems = fileProblems(read);
  if (read.fault == LevelFault::Missing) {
    opened.missing = true;
    return opened;
  }
  // What the game does not read after a faulty value is gone once the level is saved.
  opened.damaged = read.fault == LevelFault::NotANumber || read.fault == LevelFault::OutOfRange ||
                   read.fault == LevelFault::IncompleteBrick;
  opened.bricks = std::move(read.bricks);
  const QString unreadable = unreadableText(read.fault);
  if (!unreadable.isEmpty()) {
    // Saving would put a file where the author may not expect one, or overwrite what could not
    // be read; neither happens unasked.
    opened.savable = false;
    opened.message = unreadable.arg(name) +
                     QStringLiteral(" Het level begint leeg; opslaan kan pas als dat is opgelost.");
    return opened;
  }
  QStringList lines;
  if (!opened.fileProblems.empty()) {
    for (const LevelProblem& problem : opened.fileProblems) lines << problemText(problem);
    lines << QStringLiteral(
        "De editor toont de blokjes zoals het spel ze laadt; wat het spel "
        "niet leest, gaat verloren als je opslaat.");
  }
  if (opened.bricks.size() > kMaxLevelBricks) {
    const QLocale dutch(QLocale::Dutch);
    lines << QStringLiteral(
                 "Het spel laadt niet meer dan %1 blokjes. De editor toont ze "
                 "allemaal, zodat je kunt kiezen welke weg moeten.")
                 .arg(dutch.toString(static_cast<qulonglong>(kMaxLevelBricks)));
  }
  if (!lines.isEmpty()) {
    opened.message =
        QStringLiteral("%1 is geopend met %2 blokjes.\n\n%3")
            .arg(name)
            .arg(QLocale(QLocale::Dutch).toString(static_cast<qulonglong>(opened.bricks.size())))
            .arg(lines.join(QStringLiteral("\n\n")));
  }
  return opened;
}

QString saveLevel(const QString& path, std::span<const BrickRecord> bricks) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (info.exists() && !info.isFile()) {
    return QStringLiteral(
               "Op de plaats van %1 staat geen gewoon bestand maar bijvoorbeeld een "
               "map of een pijp. Er is niets opgeslagen.")
        .arg(name);
  }
  const QString folder = info.absolutePath();
  if (!QDir().mkpath(folder))
    return QStringLiteral("De map %1 kan niet worden gemaakt. Er is niets opgeslagen.").arg(folder);
  QSaveFile file(path);
  // Unbuffered, so that a write cut short by a full disk shows in what write() returns: through
  // the buffer, the flush at commit takes a short write for success and commits a cut-off file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // The file itself is protected, though its folder takes new files: that is what to say.
    if (info.exists() && !info.isWritable()) {
      return QStringLiteral("%1 is beveiligd tegen schrijven. Er is niets opgeslagen.").arg(name);
    }
    return QStringLiteral("In de map %1 kan %2 niet worden geschreven (geen schrijfrechten?). %3")
        .arg(folder, name, keptNotice());
  }
  const std::string text = formatLevel(bricks);
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size || !file.commit()) {
    return QStringLiteral("Het opslaan van %1 is mislukt; misschien is de schijf vol. %2")
        .arg(name, keptNotice());
  }
  return {};
}

}  // namespace korvelin::editor
