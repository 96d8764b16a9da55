// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace korvelin {

// Looks on the disk only for Data beside the program; the fallback is returned unchecked, so
// /usr/games gives /usr/share/korvelin even when that is absent.
QString findProgramFolder(const QString& executableFolder) {
  const QDir beside(executableFolder);
  if (QFileInfo(beside.filePath("Data")).isDir())
    return QDir::cleanPath(beside.path());
  return QDir::cleanPath(beside.filePath("../share/korvelin"));
}

}  // namespace korvelin
