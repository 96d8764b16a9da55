// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QTextBrowser;

namespace korvelin::editor {

// The editor's help in Dutch: the tools, every key, the file format and what each problem
// means. The keys are read from the window's own actions, so the help cannot fall behind them.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  HelpWindow(const QList<QAction*>& actions, QWidget* parent);

  QString text() const;

 private:
  QTextBrowser* browser_;
};

}  // namespace korvelin::editor
