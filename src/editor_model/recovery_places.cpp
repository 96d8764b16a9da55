// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/recovery_places.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "text/file_problem.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

QString reason(int error) {
  return QString::fromStdString(systemReason(error));
}

// Makes the folder and those above it that are missing, as `mkdir -p` does; the system's
// reason when one cannot be made.
QString makeFolders(const QString& folder) {
  const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    const QByteArray part = slash < 0 ? path : path.left(slash);
    if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
      return reason(errno);
    if (slash < 0)
      break;
  }
  struct stat status = {};
  if (::stat(path.constData(), &status) != 0)
    return reason(errno);
  return S_ISDIR(status.st_mode) ? QString() : reason(ENOTDIR);
}

// Why the folder is not the user's alone; empty when it is. One of the user's own that others
// may enter is closed to them.
QString ownedAloneProblem(const QString& folder, bool mend) {
  const QByteArray path = QFile::encodeName(folder);
  struct stat status = {};
  if (::lstat(path.constData(), &status) != 0)
    return reason(errno);
  if (!S_ISDIR(status.st_mode))
    return reason(ENOTDIR);
  if (status.st_uid != ::geteuid())
    return _("the folder belongs to another user");
  if ((status.st_mode & 077) != 0 && (!mend || ::chmod(path.constData(), 0700) != 0))
    return _("others can get into the folder");
  return {};
}

}  // namespace

std::vector<RecoveryPlace> recoveryPlaces(const QString& dataFolder, const QString& levelFolder) {
  std::vector<RecoveryPlace> places{{dataFolder, false}};
  places.push_back({QDir(levelFolder).filePath(QStringLiteral(".korvelin-editor-herstel")), true});
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(runtime))
    places.push_back({QDir(runtime).filePath(QStringLiteral("korvelin-editor-herstel")), true});
  places.push_back(
      {QDir::temp().filePath(QStringLiteral("korvelin-editor-herstel-%1").arg(::geteuid())), true});
  // The same folder by two names is one place.
  for (auto place = places.begin() + 1; place != places.end();) {
    const bool seen = std::any_of(places.begin(), place, [&](const RecoveryPlace& earlier) {
      return QDir::cleanPath(earlier.folder) == QDir::cleanPath(place->folder);
    });
    place = seen ? places.erase(place) : place + 1;
  }
  return places;
}

QString preparePlace(const RecoveryPlace& place) {
  if (place.folder.isEmpty())
    return _("HOME is not set");
  if (!place.ownedAlone)
    return makeFolders(place.folder);
  // Only the last part is made: the folder above belongs to the levels or the system.
  if (::mkdir(QFile::encodeName(place.folder).constData(), 0700) != 0 && errno != EEXIST)
    return reason(errno);
  return ownedAloneProblem(place.folder, true);
}

bool isTrusted(const RecoveryPlace& place) {
  if (place.folder.isEmpty())
    return false;
  if (place.ownedAlone)
    return ownedAloneProblem(place.folder, false).isEmpty();
  return QFileInfo(place.folder).isDir();
}

QString placeName(const RecoveryPlace& place) {
  return place.folder.isEmpty() ? QString(_("the editor's data folder")) : place.folder;
}

}  // namespace korvelin::editor
