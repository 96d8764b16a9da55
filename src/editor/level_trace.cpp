// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_trace.h"

#include <QCryptographicHash>
#include <QDateTime>

#include "levels/level_writer.h"

namespace korvelin::editor {

std::unique_ptr<LevelTrace> LevelTrace::fromEnvironment() {
  const QString path = qEnvironmentVariable("KORVELIN_EDITOR_TRACE");
  if (path.isEmpty())
    return nullptr;
  auto trace = std::make_unique<LevelTrace>();
  trace->file_.setFileName(path);
  // Unbuffered: a line is in the file before the editor can be killed after it.
  if (!trace->file_.open(QIODevice::Append | QIODevice::Unbuffered))
    return nullptr;
  return trace;
}

void LevelTrace::note(const LevelSession& level) {
  const std::string text = formatLevel(level.document().bricks());
  const QByteArray digest =
      QCryptographicHash::hash(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                               QCryptographicHash::Sha1)
          .toHex();
  file_.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' +
              level.name().toUtf8() + ' ' + digest + ' ' +
              (level.isModified() ? "unsaved" : "saved") + '\n');
}

}  // namespace korvelin::editor
