// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/message_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace korvelin {

namespace {

// A box without a title shows the program's.
constexpr const char* kProgramTitle = "Korvelin";

}  // namespace

Answer QtMessageDialog::ask(const Message& message) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(message.title.empty() ? kProgramTitle : QString::fromStdString(message.title));
  // Plain text keeps the runs of blanks that indent the help text.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(message.text).replace("\r\n", "\n"));
  if (message.buttons == Buttons::Ok) {
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return Answer::Ok;
  }
  QPushButton* yes = box.addButton("Ja", QMessageBox::YesRole);
  QPushButton* no = box.addButton("Nee", QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

}  // namespace korvelin
