// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/disk_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace korvelin::editor {

DiskStamp diskStamp(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())
    return {};
  // A pipe could block for ever; only plain files are read, as the game reads them.
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly))
    return {DiskStamp::Kind::Other, {}};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return {DiskStamp::Kind::File, hash.result()};
}

}  // namespace korvelin::editor
