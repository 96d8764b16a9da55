// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace korvelin::editor {

// What a level file held when the editor last read or wrote it, so that a change by another
// program (or another editor) is noticed. By content: a file touched but not changed is not
// a change.
struct DiskStamp {
  enum class Kind { Missing, File, Other };
  Kind kind = Kind::Missing;
  QByteArray digest;  // of a file's bytes

  friend bool operator==(const DiskStamp&, const DiskStamp&) = default;
};

DiskStamp diskStamp(const QString& path);

}  // namespace korvelin::editor
