// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/level_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cerrno>
#include <limits>

#include "editor_model/problem_texts.h"
#include "levels/level_limits.h"
#include "levels/level_writer.h"
#include "text/file_problem.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Why a file could not be read at all, with %1 for its name; empty when it could.
QString unreadableText(LevelFault fault) {
  switch (fault) {
    case LevelFault::NotAFile:
      return _(
          "Where %1 should be there is no ordinary file but, for instance, a folder or a "
          "pipe.");
    case LevelFault::Unreadable:
      return _("%1 cannot be read (no permission to read?).");
    case LevelFault::LinkLoop:
      return _("%1 is a symbolic link that runs around in a circle.");
    default:
      return {};
  }
}

QString keptNotice() {
  return _("The old file has not changed.");
}

// A symbolic link whose file is not there: saving would make a file wherever it points, maybe
// far outside the levels. Empty when `path` is no such link.
QString danglingLinkText(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink() || info.exists())
    return {};
  return QString(_("%1 is a symbolic link to %2, and that file does not exist."))
      .arg(info.fileName(), info.symLinkTarget());
}

// A level that cannot be saved as it was found: it opens empty, and says why.
QString startsEmpty(const QString& why) {
  // TRANSLATORS: %1 is a whole sentence saying what is wrong with the level's file.
  return QString(_("%1 The level starts empty; saving can only be done once that is solved."))
      .arg(why);
}

QString nothingSaved(const QString& why) {
  // TRANSLATORS: %1 is a whole sentence saying why the level could not be saved.
  return QString(_("%1 Nothing has been saved.")).arg(why);
}

QString systemText(int error) {
  return QString::fromStdString(systemReason(error));
}

// Writes the whole of `text` into `file` from its start; 0, or the system's error number.
int writeWhole(int file, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written =
        ::pwrite(file, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return written < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// Writes `text` over the file itself, keeping its inode and with it its owner, group and
// other names. Only for a file that a replacement could not take the place of unchanged: it
// is not atomic, so the complete text has been written once beside it before. 0, or the
// system's error number.
int writeInPlace(const QString& path, const std::string& text) {
  const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (file < 0)
    return errno;
  int error = writeWhole(file, text);
  if (error == 0 && (::ftruncate(file, static_cast<off_t>(text.size())) != 0 || ::fsync(file) != 0))
    error = errno;
  if (::close(file) != 0 && error == 0)
    error = errno;
  return error;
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
    if (const QString dangling = danglingLinkText(path); !dangling.isEmpty()) {
      opened.savable = false;
      opened.message = startsEmpty(dangling);
    }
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
    opened.message = startsEmpty(unreadable.arg(name));
    return opened;
  }
  QStringList lines;
  if (!opened.fileProblems.empty()) {
    for (const LevelProblem& problem : opened.fileProblems) lines << problemText(problem);
    lines << _(
        "The editor shows the bricks as the game loads them; what the game does not "
        "read is lost when you save.");
  }
  if (opened.bricks.size() > kMaxLevelBricks) {
    const QLocale locale;
    lines << QString(_("The game loads no more than %1 bricks. The editor shows them all, so "
                       "that you can choose which ones must go."))
                 .arg(locale.toString(static_cast<qulonglong>(kMaxLevelBricks)));
  }
  if (!lines.isEmpty()) {
    opened.message = QString(ngettext("%1 was opened with %2 brick.\n\n%3",
                                      "%1 was opened with %2 bricks.\n\n%3", opened.bricks.size()))
                         .arg(name)
                         .arg(QLocale().toString(static_cast<qulonglong>(opened.bricks.size())))
                         .arg(lines.join(QStringLiteral("\n\n")));
  }
  return opened;
}

QString saveLevel(const QString& path, std::span<const BrickRecord> bricks) {
  if (const QString dangling = danglingLinkText(path); !dangling.isEmpty())
    return nothingSaved(dangling);
  // A symbolic link stays a link: what is saved is the file it names.
  const QFileInfo info(QFileInfo(path).exists() ? QFileInfo(path).canonicalFilePath() : path);
  const QString name = QFileInfo(path).fileName();
  if (info.exists() && !info.isFile()) {
    return nothingSaved(unreadableText(LevelFault::NotAFile).arg(name));
  }
  const QString folder = info.absolutePath();
  if (!QDir().mkpath(folder))
    return nothingSaved(QString(_("The folder %1 cannot be made.")).arg(folder));
  struct stat old = {};
  const bool existed = ::stat(QFile::encodeName(info.filePath()).constData(), &old) == 0;
  QSaveFile file(info.filePath());
  // Unbuffered, so that a write cut short by a full disk shows in what write() returns: through
  // the buffer, the flush at commit takes a short write for success and commits a cut-off file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // The file itself is protected, though its folder takes new files: that is what to say.
    if (info.exists() && !info.isWritable()) {
      return nothingSaved(QString(_("%1 is protected against writing.")).arg(name));
    }
    return QString(_("%2 cannot be written in the folder %1 (no permission to write?). %3"))
        .arg(folder, name, keptNotice());
  }
  const std::string text = formatLevel(bricks);
  // Written past the device, whose short writes Qt reports without their reason.
  if (const int error = writeWhole(file.handle(), text); error != 0) {
    file.cancelWriting();
    file.commit();
    return QString(_("Saving %1 failed: %2. %3")).arg(name, systemText(error), keptNotice());
  }
  // The new file takes the old one's place only as the same file: the same owner and group, and
  // no other names that would go on naming the old text. Otherwise the old file takes the text.
  const bool sameFile =
      !existed || (old.st_nlink == 1 && ::fchown(file.handle(), old.st_uid, old.st_gid) == 0);
  if (!sameFile) {
    file.cancelWriting();
    file.commit();
    if (const int error = writeInPlace(info.filePath(), text); error != 0) {
      return QString(_("Saving %1 failed: %2. The file may be half written; the levels in the "
                       "editor have not changed."))
          .arg(name, systemText(error));
    }
    return {};
  }
  if (!file.commit()) {
    return QString(_("Saving %1 failed: %2. %3")).arg(name, file.errorString(), keptNotice());
  }
  return {};
}

}  // namespace korvelin::editor
