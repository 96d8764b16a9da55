// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/brick_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <istream>
#include <streambuf>

#include "levels/level_problems.h"
#include "levels/level_writer.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Reads the bytes where they lie.
class BytesBuffer : public std::streambuf {
 public:
  explicit BytesBuffer(QByteArray& bytes) {
    setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
  }
};

}  // namespace

void copyBricks(std::span<const BrickRecord> bricks) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(formatLevel(bricks)));
}

ClipboardBricks clipboardBricks(std::size_t most) {
  ClipboardBricks read;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText())
    return read;
  read.text = true;
  // The bytes as they came, read where they lie: a clipboard of tens of megabytes is neither
  // widened to UTF-16 nor copied again to be read.
  QByteArray bytes = data->data(QStringLiteral("text/plain;charset=utf-8"));
  if (bytes.isEmpty())
    bytes = data->text().toUtf8();
  BytesBuffer buffer(bytes);
  std::istream text(&buffer);
  LevelRead level = readLevel(text, most);
  read.bricks = std::move(level.bricks);
  for (const LevelProblem& problem : fileProblems(level)) {
    if (problem.line > 0) {
      read.stopped = QString(_("line %1, column %2")).arg(problem.line).arg(problem.column);
      break;
    }
  }
  return read;
}

}  // namespace korvelin::editor
