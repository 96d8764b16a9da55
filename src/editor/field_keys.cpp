// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/field_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace korvelin::editor {

namespace {

// What a number may hold as the fields read it: the file's form or a Dutch decimal comma.
bool partOfNumber(const QString& text) {
  static const QString kNumberCharacters = QStringLiteral("0123456789+-.,eE");
  return text.size() == 1 && kNumberCharacters.contains(text.front());
}

bool movesTheCursor(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
      return true;
    default:
      return false;
  }
}

QLineEdit* lineOf(QWidget* field) {
  if (auto* line = qobject_cast<QLineEdit*>(field))
    return line;
  return field->findChild<QLineEdit*>();
}

}  // namespace

bool isTyping(QWidget* field) {
  const QLineEdit* line = lineOf(field);
  return line && line->isModified();
}

void FieldKeys::watch(QWidget* field, std::function<void()> revert) {
  reverts_[field] = std::move(revert);
  field->installEventFilter(this);
  connect(field, &QObject::destroyed, this, [this, field] { reverts_.erase(field); });
}

bool FieldKeys::fieldTakes(QWidget* field, const QKeyEvent& key) {
  if (!lineOf(field))
    return false;  // a list to choose from: its arrows move bricks, as everywhere else
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if ((modifiers & ~Qt::ShiftModifier) == Qt::NoModifier &&
      (partOfNumber(key.text()) || movesTheCursor(key.key())))
    return true;
  // A spin box steps its value with Up and Down.
  if (qobject_cast<QAbstractSpinBox*>(field) && modifiers == Qt::NoModifier &&
      (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down))
    return true;
  // Deleting and taking back belong to the text only while there is typing to work on.
  return isTyping(field) &&
         (key.key() == Qt::Key_Delete || key.matches(QKeySequence::Undo) ||
          key.matches(QKeySequence::Redo) || key.matches(QKeySequence::SelectAll));
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QWidget*>(watched);
  if (!field || !canvas_ ||
      (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool handBack =
      key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
  if (event->type() == QEvent::ShortcutOverride) {
    // Returning true unaccepted leaves the key to the window's shortcuts.
    if (handBack || fieldTakes(field, *key))
      return false;
    event->ignore();
    return true;
  }
  if (handBack) {
    if (key->key() == Qt::Key_Escape) {
      const auto revert = reverts_.find(field);
      if (revert != reverts_.end() && revert->second)
        revert->second();
    }
    // Leaving the field applies it, exactly as a click elsewhere does.
    canvas_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  // A key with no shortcut that is no part of a number is no text for this field.
  return lineOf(field) && !fieldTakes(field, *key) && !key->text().isEmpty() &&
         key->text().front().isPrint();
}

}  // namespace korvelin::editor
