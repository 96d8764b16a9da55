// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace korvelin::editor {

enum class UnsavedChoice { Save, Discard, Cancel };

// The questions and messages the editor puts to the author; tests answer them from a script.
class AuthorDialogs {
 public:
  virtual ~AuthorDialogs() = default;
  // Asked before changes would be lost by closing or switching level.
  virtual UnsavedChoice askToSave(const QString& levelName) = 0;
  virtual void tell(const QString& text) = 0;
};

// Modal message boxes with Dutch captions, whatever translations are installed.
class QtAuthorDialogs : public AuthorDialogs {
 public:
  explicit QtAuthorDialogs(QWidget* parent) : parent_(parent) {}
  UnsavedChoice askToSave(const QString& levelName) override;
  void tell(const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace korvelin::editor
