// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/author_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace korvelin::editor {

namespace {

const QString kTitle = QStringLiteral("Korvelin-levelbewerker");

}  // namespace

UnsavedChoice QtAuthorDialogs::askToSave(const QString& levelName) {
  QMessageBox box(QMessageBox::Question, kTitle,
                  QStringLiteral("%1 heeft wijzigingen die nog niet zijn opgeslagen. Wil je ze "
                                 "opslaan?")
                      .arg(levelName),
                  QMessageBox::NoButton, parent_);
  QPushButton* save = box.addButton(QStringLiteral("Opslaan"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QStringLiteral("Niet opslaan"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save)
    return UnsavedChoice::Save;
  if (box.clickedButton() == discard)
    return UnsavedChoice::Discard;
  return UnsavedChoice::Cancel;
}

void QtAuthorDialogs::tell(const QString& text) {
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::NoButton, parent_);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace korvelin::editor
