// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "levels/level_file.h"

namespace korvelin::editor {

// One unsaved level as it is kept: its file's path and its bricks.
struct KeptLevel {
  QString path;
  std::vector<BrickRecord> bricks;
  // Bricks beyond what the game loads, which were not kept.
  std::size_t leftOut = 0;
};

// The unsaved levels of one editor, all of one level folder.
struct KeptWork {
  QString folder;
  qint64 written = 0;  // ms since the epoch: of two versions of a level, the newer is offered
  std::vector<KeptLevel> levels;
};

// A kept-work file is text:
//
//   korvelin-editor kept work 1
//   folder /home/ann/levels/Data
//   written 1767225600000
//   level /home/ann/levels/Data/morvLevel11 2 0
//   600,495,1
//   600,975,2
//   end
//
// Each level line gives the bricks that follow as level lines and those left out; paths are
// the file name's bytes, percent-encoded, so that any name fits on a line. The end line tells a
// whole file from a cut one.
QByteArray formatKeptWork(const KeptWork& work);

struct KeptWorkRead {
  enum class Verdict {
    Work,         // kept work, perhaps damaged: see the notes
    NotKeptWork,  // something else: no kept-work header
    Newer,        // made by a newer editor, which is left to read it
    TooLarge,     // larger than kept work of a whole set can be: not read
    Unreadable,
  };
  Verdict verdict = Verdict::Work;
  KeptWork work;
  // What was left out of a damaged file (which level, which line, how many bytes), for the
  // author.
  QStringList notes;
  // Why a file that is not offered is not, for standard error.
  QString problem;
};

// Reads a kept-work file with the limits of a level file and a paste: nothing is read of a
// file larger than kept work can be, a level gets at most the bricks the game loads, and what
// is damaged is left out and noted. The editor before this format kept one level a file, named
// by a digest, its path on the first line: such a file is read too. With `headerOnly`, just
// enough is read for the verdict and the folder.
KeptWorkRead readKeptWork(const QString& path, bool headerOnly = false);
KeptWorkRead parseKeptWork(const QByteArray& text, bool oldFormatName = false);

// Writes `work` to `path` atomically: the file is the old one or the complete new one, and a
// full disk leaves nothing behind. Returns the system's reason on failure, empty on success.
QString writeKeptWork(const QString& path, const KeptWork& work);

// True for the names kept-work files bear: NAME.herstel, or a digest of the older format.
bool isKeptWorkName(const QString& name);

}  // namespace korvelin::editor
