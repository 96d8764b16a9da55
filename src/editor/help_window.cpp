// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/help_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "editor_model/catalogue_language.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// The help in the language of the editor's other texts, else in English.
QString helpPage() {
  QFile page(QStringLiteral(":/editor/editor_help.%1.html").arg(catalogueLanguage()));
  if (!page.open(QIODevice::ReadOnly)) {
    // No page for that language: the same QFile, still closed after the failed open, is pointed at
    // the page without a language suffix.
    page.setFileName(QStringLiteral(":/editor/editor_help.html"));
    page.open(QIODevice::ReadOnly);
  }
  return QString::fromUtf8(page.readAll());
}

QString keysTable(const QList<QAction*>& actions) {
  QString rows;
  for (const QAction* action : actions) {
    // An action without a shortcut gets no row.
    if (action->shortcuts().isEmpty())
      continue;
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
      keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
    QString name = action->text();
    // The mnemonic mark goes before escaping, which adds ampersands of its own: "&Save" becomes
    // "Save", while a "<" must stay "&lt;".
    name.remove(QLatin1Char('&'));
    // Both texts go in through one arg() call, so a percent sign in a shortcut is never read as a
    // placeholder.
    rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                .arg(keys.join(QStringLiteral(", ")), name.toHtmlEscaped());
  }
  return QStringLiteral("<table cellpadding=\"2\">%1</table>").arg(rows);
}

}  // namespace

HelpWindow::HelpWindow(const QList<QAction*>& actions, QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser(this)) {
  setWindowTitle(_("Help - Korvelin level editor"));
  // The marker is an HTML comment, so it must be replaced before the browser parses the page. The
  // table holds the shortcuts as they are at construction.
  browser_->setHtml(helpPage().replace(QStringLiteral("<!-- keys -->"), keysTable(actions)));
  auto* buttons = new QDialogButtonBox(this);
  // The reject role makes a click emit rejected(), which closes the dialog.
  buttons->addButton(_("Close"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(buttons);
  resize(640, 720);
}

QString HelpWindow::text() const {
  return browser_->toPlainText();
}

}  // namespace korvelin::editor
