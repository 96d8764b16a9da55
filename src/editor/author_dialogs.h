// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvelin::editor {

enum class UnsavedChoice { Save, Discard, Cancel };
enum class DiskChoice { Overwrite, Reload, Cancel };
// Later keeps the work for the next start: the answer to Escape, to closing the box and to a
// signal while it is shown, since only the author's explicit choice deletes kept work.
enum class RecoverChoice { Restore, Discard, Later };

// The questions and messages the editor puts to the author; tests answer them from a script.
class AuthorDialogs {
 public:
  virtual ~AuthorDialogs() = default;
  // Asked before changes to the named levels would be lost.
  virtual UnsavedChoice askToSave(const QString& levelNames) = 0;
  // Asked before saving over a file that another program has changed since it was read.
  virtual DiskChoice askBeforeOverwriting(const QString& levelName) = 0;
  // Asked when the file of the level shown has changed on disk; true: take the file as it is.
  virtual bool askToReload(const QString& levelName, bool unsaved) = 0;
  // Asked at the start, and on opening a folder, for levels kept unsaved by an editor that
  // ended; `notes` say what was lost from a damaged file and which older versions stay kept.
  virtual RecoverChoice askToRecover(const QString& levelNames, const QStringList& notes) = 0;
  // Asked before a set is written into a folder that holds levels already.
  virtual bool askToOverwriteSet(const QString& folder) = 0;
  // A folder, or an empty text when the author cancels; with `mayBeNew`, a folder that does not
  // exist yet may be named too.
  virtual QString chooseFolder(const QString& caption, const QString& from, bool mayBeNew) = 0;
  virtual void tell(const QString& text) = 0;
};

// Modal message boxes with Dutch captions, whatever translations are installed.
class QtAuthorDialogs : public AuthorDialogs {
 public:
  explicit QtAuthorDialogs(QWidget* parent) : parent_(parent) {}
  UnsavedChoice askToSave(const QString& levelNames) override;
  DiskChoice askBeforeOverwriting(const QString& levelName) override;
  bool askToReload(const QString& levelName, bool unsaved) override;
  RecoverChoice askToRecover(const QString& levelNames, const QStringList& notes) override;
  bool askToOverwriteSet(const QString& folder) override;
  QString chooseFolder(const QString& caption, const QString& from, bool mayBeNew) override;
  void tell(const QString& text) override;

 private:
  // Shows a question with the buttons given, the first the default and the last Escape's;
  // returns the index of the button chosen, the last when the box is closed otherwise.
  int choose(const QString& text, const QStringList& buttons);

  QWidget* parent_;
};

}  // namespace korvelin::editor
