// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/kept_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "text/file_problem.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Its owner may remove the companion between our opening and our locking it; a lock on a
// removed companion locks nothing, so the companion is opened again.
constexpr int kTries = 3;

// Device and inode together identify a file, so this tells whether the path still names the one
// that was opened. A path that is gone fails stat() and gives false.
bool sameFile(int descriptor, const QByteArray& path) {
  struct stat opened = {};
  struct stat named = {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

QString KeptFileLock::companionOf(const QString& keptPath) {
  return keptPath + QStringLiteral(".lock");
}

std::unique_ptr<KeptFileLock> KeptFileLock::take(const QString& keptPath, QString* reason) {
  const QString companion = companionOf(keptPath);
  const QByteArray path = QFile::encodeName(companion);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // O_CLOEXEC matters for the lock: a program started by the editor would otherwise inherit the
    // descriptor, and the lock would last as long as that copy stayed open. O_NOFOLLOW makes the
    // opening fail if the companion is a symbolic link.
    const int descriptor =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (descriptor < 0)
      break;
    // LOCK_NB returns at once with EWOULDBLOCK when another holds the lock, instead of waiting for
    // it to let go.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      // Saved because close() may change errno, from which the reason below is made.
      const int error = errno;
      ::close(descriptor);
      errno = error;
      break;
    }
    if (sameFile(descriptor, path))
      return std::unique_ptr<KeptFileLock>(new KeptFileLock(companion, descriptor));
    ::close(descriptor);
  }
  if (reason) {
    *reason = errno == EWOULDBLOCK ? QString(_("another editor is using it"))
                                   : QString::fromStdString(systemReason(errno));
  }
  return nullptr;
}

KeptFileLock::KeptFileLock(QString companion, int descriptor)
    : companion_(std::move(companion)), descriptor_(descriptor) {}

KeptFileLock::~KeptFileLock() {
  ::unlink(QFile::encodeName(companion_).constData());
  ::close(descriptor_);
}

}  // namespace korvelin::editor
