// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/author_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace korvelin::editor {

namespace {

const QString kTitle = QStringLiteral("Korvelin-levelbewerker");

}  // namespace

int QtAuthorDialogs::choose(const QString& text, const QStringList& buttons) {
  QMessageBox box(QMessageBox::Question, kTitle, text, QMessageBox::NoButton, parent_);
  std::vector<QPushButton*> pushed;
  for (const QString& caption : buttons)
    pushed.push_back(box.addButton(caption, QMessageBox::AcceptRole));
  box.setDefaultButton(pushed.front());
  box.setEscapeButton(pushed.back());
  box.exec();
  for (std::size_t i = 0; i < pushed.size(); ++i) {
    if (box.clickedButton() == pushed[i])
      return static_cast<int>(i);
  }
  return static_cast<int>(pushed.size()) - 1;
}

UnsavedChoice QtAuthorDialogs::askToSave(const QString& levelNames) {
  static constexpr UnsavedChoice kChoices[] = {UnsavedChoice::Save, UnsavedChoice::Discard,
                                               UnsavedChoice::Cancel};
  return kChoices[choose(
      QStringLiteral("%1 heeft wijzigingen die nog niet zijn opgeslagen. Wil je ze opslaan?")
          .arg(levelNames),
      {QStringLiteral("Opslaan"), QStringLiteral("Niet opslaan"), QStringLiteral("Annuleren")})];
}

DiskChoice QtAuthorDialogs::askBeforeOverwriting(const QString& levelName) {
  static constexpr DiskChoice kChoices[] = {DiskChoice::Overwrite, DiskChoice::Reload,
                                            DiskChoice::Cancel};
  return kChoices[choose(
      QStringLiteral("%1 is op schijf veranderd sinds de editor het las, door een ander "
                     "programma of een andere editor. Opslaan schrijft eroverheen; opnieuw laden "
                     "neemt het bestand zoals het nu is (Ongedaan maken brengt jouw versie "
                     "terug).")
          .arg(levelName),
      {QStringLiteral("Overschrijven"), QStringLiteral("Opnieuw laden"),
       QStringLiteral("Annuleren")})];
}

bool QtAuthorDialogs::askToReload(const QString& levelName, bool unsaved) {
  const QString text =
      unsaved ? QStringLiteral(
                    "%1 is op schijf veranderd, en hier heeft het wijzigingen die nog "
                    "niet zijn opgeslagen. Het bestand opnieuw laden? (Ongedaan maken "
                    "brengt jouw versie terug.)")
              : QStringLiteral("%1 is op schijf veranderd. Het bestand opnieuw laden?");
  return choose(text.arg(levelName),
                {QStringLiteral("Opnieuw laden"), QStringLiteral("Niet laden")}) == 0;
}

RecoverChoice QtAuthorDialogs::askToRecover(const QString& levelNames, const QStringList& notes) {
  static constexpr RecoverChoice kChoices[] = {RecoverChoice::Restore, RecoverChoice::Discard,
                                               RecoverChoice::Later};
  QStringList text{QStringLiteral("De editor werd afgesloten terwijl %1 niet-opgeslagen "
                                  "wijzigingen had. Die zijn bewaard. Terugzetten?")
                       .arg(levelNames)};
  text << notes;
  text << QStringLiteral(
      "Later: ze blijven bewaard en worden de volgende keer weer aangeboden. "
      "Weggooien kan niet ongedaan worden gemaakt.");
  return kChoices[choose(
      text.join(QStringLiteral("\n\n")),
      {QStringLiteral("Terugzetten"), QStringLiteral("Weggooien"), QStringLiteral("Later")})];
}

bool QtAuthorDialogs::askToOverwriteSet(const QString& folder) {
  return choose(QStringLiteral("In %1 staan al levels. Overschrijven met de levels van deze set?")
                    .arg(folder),
                {QStringLiteral("Overschrijven"), QStringLiteral("Annuleren")}) == 0;
}

QString QtAuthorDialogs::chooseFolder(const QString& caption, const QString& from) {
  return QFileDialog::getExistingDirectory(parent_, caption, from);
}

void QtAuthorDialogs::tell(const QString& text) {
  QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::NoButton, parent_);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace korvelin::editor
