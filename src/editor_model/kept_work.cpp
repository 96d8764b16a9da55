// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/kept_work.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <istream>
#include <optional>
#include <streambuf>

#include "editor_model/level_set.h"
#include "game/series.h"
#include "levels/level_limits.h"
#include "levels/level_writer.h"
#include "text/file_problem.h"
#include "text/number_text.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

constexpr QByteArrayView kHeader = "korvelin-editor kept work";
constexpr int kVersion = 1;
constexpr QByteArrayView kFolder = "folder";
constexpr QByteArrayView kWritten = "written";
constexpr QByteArrayView kLevel = "level";
constexpr QByteArrayView kEnd = "end";
const QString kSuffix = QStringLiteral(".herstel");

// The longest line a brick takes: three numbers in their longest shortest form, two commas and
// CR LF.
constexpr qint64 kMaxBrickLineBytes = 3 * static_cast<qint64>(sizeof(NumberText)) + 4;
// A path of PATH_MAX bytes, each percent-encoded, with its keyword and counts.
constexpr qint64 kMaxHeaderLineBytes = 3 * PATH_MAX + 64;
constexpr qint64 kMaxLevels = kSeriesCount * kLevelsPerSeries;
// Kept work of a whole set at the game's brick limit; no kept-work file is larger.
constexpr qint64 kMaxKeptBytes =
    kMaxLevels * (static_cast<qint64>(kMaxLevelBricks) * kMaxBrickLineBytes + kMaxHeaderLineBytes) +
    4 * kMaxHeaderLineBytes;

QByteArray encodePath(const QString& path) {
  return QFile::encodeName(path).toPercentEncoding("/");
}

QString decodePath(QByteArrayView text) {
  return QFile::decodeName(QByteArray::fromPercentEncoding(text.toByteArray()));
}

QString number(std::size_t count) {
  return QLocale().toString(static_cast<qulonglong>(count));
}

QString levelName(const QString& path) {
  return QFileInfo(path).fileName();
}

bool isLevelName(const QString& name) {
  return levelIdOf(name).has_value();
}

// The text's lines one at a time, without their LF or CR LF, with their numbers and places.
class Lines {
 public:
  explicit Lines(QByteArrayView text) : text_(text) {}
  bool atEnd() const { return at_ >= text_.size(); }
  qsizetype offset() const { return at_; }
  int number() const { return number_; }  // of the line next() gives next, from 1
  qsizetype size() const { return text_.size(); }
  QByteArrayView next() {
    const qsizetype end = text_.indexOf('\n', at_);
    const qsizetype stop = end < 0 ? text_.size() : end;
    QByteArrayView line = text_.sliced(at_, stop - at_);
    if (line.endsWith('\r'))
      line.chop(1);
    at_ = end < 0 ? text_.size() : end + 1;
    ++number_;
    return line;
  }
  QByteArrayView between(qsizetype from, qsizetype to) const {
    return text_.sliced(from, to - from);
  }

 private:
  QByteArrayView text_;
  qsizetype at_ = 0;
  int number_ = 1;
};

// The bytes of a section as a stream for the level reader, read in place: a file of millions of
// bricks is not copied once more.
class InPlace : public std::streambuf {
 public:
  explicit InPlace(QByteArrayView bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
};

// The fields of a line, split at spaces.
QList<QByteArrayView> fields(QByteArrayView line) {
  QList<QByteArrayView> all;
  qsizetype start = 0;
  for (qsizetype at = 0; at <= line.size(); ++at) {
    if (at == line.size() || line[at] == ' ') {
      if (at > start)
        all << line.sliced(start, at - start);
      start = at + 1;
    }
  }
  return all;
}

std::optional<qint64> count(QByteArrayView field) {
  bool ok = false;
  const qint64 value = field.toLongLong(&ok);
  return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

// Where line `line` (from 1) of `text` starts, counting line ends as the level reader does: LF,
// CR LF or CR.
qsizetype lineStart(QByteArrayView text, int line) {
  qsizetype at = 0;
  for (int here = 1; here < line && at < text.size(); ++at) {
    if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
      ++here;
  }
  return at;
}

QString damagedNote(const QString& name, int line, qsizetype bytes, std::size_t kept) {
  const QString pattern =
      kept == 0 ? _("%1: line %2 of the kept file is damaged; the %3 bytes from there on were "
                    "left out, so nothing is left of this level.")
                : ngettext(
                      "%1: line %2 of the kept file is damaged; the %3 bytes from there on "
                      "were left out, the %4 brick before it is still there.",
                      "%1: line %2 of the kept file is damaged; the %3 bytes from there on "
                      "were left out, the %4 bricks before it are still there.",
                      kept);
  const QString text = pattern.arg(name).arg(line).arg(number(static_cast<std::size_t>(bytes)));
  return kept == 0 ? text : text.arg(number(kept));
}

// Reads a kept-work file's text into a KeptWorkRead, leaving out what is damaged and noting it.
class KeptWorkParser {
 public:
  explicit KeptWorkParser(QByteArrayView text) : lines_(text) {}

  KeptWorkRead parse(bool oldFormatName) {
    const QByteArrayView first = lines_.next();
    if (first.startsWith(kHeader)) {
      const std::optional<qint64> version = count(first.sliced(kHeader.size()).trimmed());
      if (!version) {
        refuse(Verdict::NotKeptWork, _("the header names no version"));
      } else if (*version > kVersion) {
        refuse(Verdict::Newer, QString(_("it was made by a newer editor (version %1) and is "
                                         "left for that one"))
                                   .arg(*version));
      } else {
        parseLevels();
      }
    } else if (!oldFormatName || !parseOldFormat(first)) {
      refuse(Verdict::NotKeptWork, _("it does not begin as kept work"));
    }
    return std::move(read_);
  }

 private:
  using Verdict = KeptWorkRead::Verdict;

  void refuse(Verdict verdict, const QString& problem) {
    read_.verdict = verdict;
    read_.problem = problem;
    read_.work = {};
    read_.notes.clear();
  }

  void parseLevels() {
    const QList<QByteArrayView> folder = fields(lines_.next());
    if (folder.size() != 2 || folder[0] != kFolder) {
      refuse(Verdict::NotKeptWork, _("the second line names no folder"));
      return;
    }
    read_.work.folder = decodePath(folder[1]);
    while (!lines_.atEnd()) {
      const qsizetype start = lines_.offset();
      const int line = lines_.number();
      const QList<QByteArrayView> words = fields(lines_.next());
      if (words.size() == 1 && words[0] == kEnd)
        return;
      if (words.size() == 2 && words[0] == kWritten && count(words[1])) {
        read_.work.written = *count(words[1]);
        continue;
      }
      if (words.size() == 4 && words[0] == kLevel && count(words[2]) && count(words[3])) {
        if (!takeSection(decodePath(words[1]), *count(words[2]), *count(words[3]), line))
          return;
        continue;
      }
      read_.notes << QString(_("Line %1 of the kept file is unreadable; the %2 bytes from "
                               "there on were left out."))
                         .arg(line)
                         .arg(number(static_cast<std::size_t>(lines_.size() - start)));
      return;
    }
    read_.notes << _(
        "The kept file is cut short: its end is missing, so levels may be "
        "missing.");
  }

  // The editor before this format: the level's path, then its bricks as level text.
  bool parseOldFormat(QByteArrayView first) {
    const QString path = decodePath(first.trimmed());
    if (!QDir::isAbsolutePath(path) || !isLevelName(levelName(path)))
      return false;
    read_.work.folder = QFileInfo(path).path();
    takeBricks(path, lines_.between(lines_.offset(), lines_.size()), lines_.number());
    return true;
  }

  // The `expected` brick lines after a level line; false when the file ends among them.
  bool takeSection(const QString& path, qint64 expected, qint64 leftOut, int headerLine) {
    const int firstLine = lines_.number();
    const qsizetype begin = lines_.offset();
    qint64 got = 0;
    for (; got < expected && !lines_.atEnd(); ++got) lines_.next();
    const QString name = levelName(path);
    if (!isLevelName(name) ||
        QDir::cleanPath(QFileInfo(path).path()) != QDir::cleanPath(read_.work.folder)) {
      read_.notes << QString(_("Line %1 of the kept file names %2, no level of %3; that was "
                               "left out."))
                         .arg(headerLine)
                         .arg(path, read_.work.folder);
      return got == expected;
    }
    if (std::any_of(read_.work.levels.begin(), read_.work.levels.end(),
                    [&](const KeptLevel& level) { return level.path == path; })) {
      read_.notes << QString(_("%1 is in the kept file more than once; only the first time "
                               "was taken."))
                         .arg(name);
      return got == expected;
    }
    KeptLevel* level = takeBricks(path, lines_.between(begin, lines_.offset()), firstLine);
    if (level && leftOut > 0) {
      level->leftOut = static_cast<std::size_t>(leftOut);
      read_.notes << QString(ngettext("%1 had %2 brick more than the game loads (%3); it was "
                                      "not kept.",
                                      "%1 had %2 bricks more than the game loads (%3); they "
                                      "were not kept.",
                                      level->leftOut))
                         .arg(name, number(level->leftOut), number(kMaxLevelBricks));
    }
    if (got < expected) {
      read_.notes << QString(_("%1: the kept file stops after %2 of the %3 bricks."))
                         .arg(name)
                         .arg(number(static_cast<std::size_t>(got)))
                         .arg(number(static_cast<std::size_t>(expected)));
      return false;
    }
    return true;
  }

  // Reads the bricks of one level as the game reads a level file, to its limit, and keeps
  // those before the first damaged line; a level damaged from its start is left out, since
  // offering it would offer to empty the level.
  KeptLevel* takeBricks(const QString& path, QByteArrayView section, int firstLine) {
    InPlace bytes(section);
    std::istream text(&bytes);
    LevelRead bricks = readLevel(text, kMaxLevelBricks);
    int damaged = 0;
    if (bricks.fault != LevelFault::None)
      damaged = bricks.line;
    if (bricks.misaligned.line != 0 && (damaged == 0 || bricks.misaligned.line < damaged)) {
      damaged = bricks.misaligned.line;
      bricks.bricks.resize(std::min(bricks.bricks.size(), bricks.misalignedBrick));
    }
    const QString name = levelName(path);
    if (damaged > 0) {
      // A brick begun on the damaged line is not whole.
      while (!bricks.bricks.empty() && bricks.brickStarts[bricks.bricks.size() - 1].line >= damaged)
        bricks.bricks.pop_back();
      read_.notes << damagedNote(name, firstLine + damaged - 1,
                                 section.size() - lineStart(section, damaged),
                                 bricks.bricks.size());
      if (bricks.bricks.empty())
        return nullptr;
    } else if (bricks.bricks.size() == kMaxLevelBricks) {
      const qsizetype after = lineStart(section, bricks.brickStarts.back().line + 1);
      if (!section.sliced(after).trimmed().isEmpty()) {
        read_.notes << QString(_("%1 has more bricks than the game loads (%2); the %3 bytes "
                                 "after them were left out."))
                           .arg(name, number(kMaxLevelBricks))
                           .arg(number(static_cast<std::size_t>(section.size() - after)));
      }
    }
    read_.work.levels.push_back({path, std::move(bricks.bricks), 0});
    return &read_.work.levels.back();
  }

  Lines lines_;
  KeptWorkRead read_;
};

}  // namespace

QByteArray formatKeptWork(const KeptWork& work) {
  QByteArray text = kHeader.toByteArray() + ' ' + QByteArray::number(kVersion) + '\n';
  text += kFolder.toByteArray() + ' ' + encodePath(work.folder) + '\n';
  text += kWritten.toByteArray() + ' ' + QByteArray::number(work.written) + '\n';
  for (const KeptLevel& level : work.levels) {
    const std::size_t kept = std::min(level.bricks.size(), kMaxLevelBricks);
    text += kLevel.toByteArray() + ' ' + encodePath(level.path) + ' ' + QByteArray::number(kept) +
            ' ' + QByteArray::number(level.bricks.size() - kept + level.leftOut) + '\n';
    const std::string bricks = formatLevel(std::span(level.bricks).first(kept));
    text.append(bricks.data(), static_cast<qsizetype>(bricks.size()));
  }
  return text + kEnd.toByteArray() + '\n';
}

KeptWorkRead parseKeptWork(const QByteArray& text, bool oldFormatName) {
  return KeptWorkParser(text).parse(oldFormatName);
}

bool isKeptWorkName(const QString& name) {
  static const QRegularExpression oldFormat(QStringLiteral("^[0-9a-f]{32}$"));
  return (name.endsWith(kSuffix) && name.size() > kSuffix.size()) ||
         oldFormat.match(name).hasMatch();
}

KeptWorkRead readKeptWork(const QString& path, bool headerOnly) {
  KeptWorkRead read;
  const QFileInfo info(path);
  // A pipe could block the editor, a link lead anywhere.
  if (info.isSymLink() || !info.isFile()) {
    read.verdict = KeptWorkRead::Verdict::Unreadable;
    read.problem = _("it is no ordinary file");
    return read;
  }
  if (!headerOnly && info.size() > kMaxKeptBytes) {
    read.verdict = KeptWorkRead::Verdict::TooLarge;
    read.problem = QString(_("it is larger than kept work of a whole set can be (%1 bytes) "
                             "and is not read"))
                       .arg(number(static_cast<std::size_t>(kMaxKeptBytes)));
    return read;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    read.verdict = KeptWorkRead::Verdict::Unreadable;
    read.problem = file.errorString();
    return read;
  }
  // The folder is on the first two lines.
  read = parseKeptWork(file.read(headerOnly ? 2 * kMaxHeaderLineBytes : kMaxKeptBytes),
                       !info.fileName().endsWith(kSuffix));
  if (read.verdict == KeptWorkRead::Verdict::Work && read.work.written == 0)
    read.work.written = info.lastModified().toMSecsSinceEpoch();
  return read;
}

QString writeKeptWork(const QString& path, const KeptWork& work) {
  QSaveFile file(path);
  // Unbuffered, so that a write cut short by a full disk shows in what write() returns.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return file.errorString();
  const QByteArray text = formatKeptWork(work);
  errno = 0;
  if (file.write(text) != text.size()) {
    // A write cut short sets no error string; the system's error is that of the last write.
    const QString reason =
        errno != 0 ? QString::fromStdString(systemReason(errno)) : file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit())
    return file.errorString();
  return {};
}

}  // namespace korvelin::editor
