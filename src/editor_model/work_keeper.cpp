// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/work_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "text/error_line.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// What a kill -9 or a power cut may cost at most, and few enough writes during a long drag.
constexpr int kDelayMs = 1000;

QString levelNames(const KeptWork& work) {
  QStringList names;
  for (const KeptLevel& level : work.levels) names << QFileInfo(level.path).fileName();
  return names.join(QStringLiteral(", "));
}

}  // namespace

WorkKeeper::WorkKeeper(const RecoveryStore& store, std::function<KeptWork()> unsaved,
                       QObject* parent)
    : QObject(parent),
      store_(store),
      unsaved_(std::move(unsaved)),
      // The process and a random part: two editors never share a name, whichever place.
      name_(QStringLiteral("%1-%2.herstel")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))) {
  delay_.setSingleShot(true);
  delay_.setInterval(kDelayMs);
  connect(&delay_, &QTimer::timeout, this, &WorkKeeper::keepNow);
}

WorkKeeper::~WorkKeeper() {
  if (delay_.isActive())
    keepNow();
}

void WorkKeeper::changed() {
  // Not restarted by each change: a drag that goes on for minutes is still kept every second.
  if (!delay_.isActive())
    delay_.start();
}

bool WorkKeeper::keepNow() {
  delay_.stop();
  if (discarded_)
    return true;
  KeptWork work = unsaved_();
  if (work.levels.empty()) {
    removeOwn();
    settleAdopted();
    tellTrouble({});
    return true;
  }
  work.written = QDateTime::currentMSecsSinceEpoch();
  const std::vector<RecoveryPlace> places = store_.places(work.folder);
  QStringList reasons;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QString path = QDir(places[i].folder).filePath(name_);
    QString reason = preparePlace(places[i]);
    std::unique_ptr<KeptFileLock> lock;
    // The lock comes first: no other editor may take the file for one that has ended.
    if (reason.isEmpty() && path != path_)
      lock = KeptFileLock::take(path, &reason);
    if (reason.isEmpty())
      reason = writeKeptWork(path, work);
    if (!reason.isEmpty()) {
      reasons << reason;
      continue;
    }
    if (path != path_) {
      removeOwn();
      path_ = path;
      lock_ = std::move(lock);
    }
    ++writes_;
    settleAdopted();
    if (i > 0) {
      say(QString(_("unsaved work cannot be kept in %1 (%2); it is now in %3"))
              .arg(placeName(places[0]), reasons[0], places[i].folder));
    }
    tellTrouble({});
    return true;
  }
  QStringList where;
  for (std::size_t i = 0; i < places.size(); ++i)
    where << QString(_("%1: %2")).arg(placeName(places[i]), reasons[i]);
  say(QString(_("unsaved work of %1 cannot be kept anywhere: %2"))
          .arg(levelNames(work), where.join(QStringLiteral("; "))));
  reasons.removeDuplicates();
  tellTrouble(QString(_("%1 cannot be kept anywhere: %2"))
                  .arg(levelNames(work), reasons.join(QStringLiteral("; "))));
  return false;
}

void WorkKeeper::discard() {
  delay_.stop();
  discarded_ = true;
  removeOwn();
  settleAdopted();
  tellTrouble({});
}

void WorkKeeper::adopt(std::vector<AdoptedFile> files) {
  for (AdoptedFile& file : files) adopted_.push_back(std::move(file));
}

void WorkKeeper::removeOwn() {
  if (path_.isEmpty())
    return;
  QFile::remove(path_);
  lock_.reset();
  path_.clear();
}

void WorkKeeper::settleAdopted() {
  for (AdoptedFile& adopted : adopted_) adopted.file.keepOnly(adopted.rest);
  adopted_.clear();
}

void WorkKeeper::say(const QString& line) {
  if (line == told_)
    return;
  told_ = line;
  printErrorLine(line.toStdString(), "korvelin-editor");
}

void WorkKeeper::tellTrouble(const QString& text) {
  if (text == trouble_)
    return;
  trouble_ = text;
  emit trouble(text);
}

}  // namespace korvelin::editor
