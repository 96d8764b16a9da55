// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/level_trace.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <algorithm>

#include "levels/level_writer.h"

namespace korvelin::editor {

// Writes trace lines for levels whose bricks or saved state changed, batched so that a burst of
// changes to one level gives one line. changed() only queues the level and restarts a zero timer;
// flush(), run by that timer, by the destructor or by a caller, hashes what is queued and writes
// it through event(). Without the variable, or when the file cannot be opened, the result is null,
// so callers must check it.
std::unique_ptr<LevelTrace> LevelTrace::fromEnvironment() {
  const QString path = qEnvironmentVariable("KORVELIN_EDITOR_TRACE");
  if (path.isEmpty())
    return nullptr;
  auto trace = std::make_unique<LevelTrace>();
  trace->file_.setFileName(path);
  // Unbuffered: a line is in the file before the editor can be killed after it.
  if (!trace->file_.open(QIODevice::Append | QIODevice::Unbuffered))
    return nullptr;
  trace->settle_.setSingleShot(true);
  // The bare pointer holds: the trace stays at one heap address when its unique_ptr moves, and the
  // timer dies with it.
  QObject::connect(&trace->settle_, &QTimer::timeout, [trace = trace.get()] { trace->flush(); });
  return trace;
}

LevelTrace::~LevelTrace() {
  // Changes still waiting for the timer would otherwise go unwritten.
  flush();
}

void LevelTrace::changed(const LevelSession& level) {
  // An entry whose document is gone holds null and matches nothing, so a new document gets an
  // entry of its own.
  const bool known = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& pending) {
    return pending.document == &level.document();
  });
  if (!known)
    pending_.push_back({level.name(), &level.document(), &level.stack()});
  settle_.start(0);
}

void LevelTrace::flush() {
  settle_.stop();
  for (const Pending& pending : pending_) {
    // A level let go of meanwhile (another folder opened) is no longer shown.
    if (!pending.document || !pending.stack)
      continue;
    // The bricks are read now, not when changed() was called, so the line shows the settled state.
    const std::string text = formatLevel(pending.document->bricks());
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                 QCryptographicHash::Sha1)
            .toHex();
    event(pending.name + ' ' + QString::fromLatin1(digest) + ' ' +
          (pending.stack->isClean() ? QStringLiteral("saved") : QStringLiteral("unsaved")));
  }
  pending_.clear();
}

void LevelTrace::event(const QString& what) {
  file_.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' + what.toUtf8() + '\n');
}

}  // namespace korvelin::editor
