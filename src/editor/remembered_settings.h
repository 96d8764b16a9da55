// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "editor_model/placement.h"

namespace korvelin::editor {

// What the editor remembers from one run to the next: the grid, the colour, free placing and
// symmetry, the tool, the window's size and panels, and the folders last worked in. It lives in
// korvelin/korvelin-editor.conf in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), looked up anew each time, so that tests can point it elsewhere.
class RememberedSettings {
 public:
  RememberedSettings();

  // What is remembered over `defaults`; a value out of range keeps the default.
  Placement placement(const Placement& defaults) const;
  void setPlacement(const Placement& placement);

  QString tool() const;
  void setTool(const QString& name);

  QByteArray geometry() const;
  QByteArray layout() const;
  void setWindow(const QByteArray& geometry, const QByteArray& layout);

  // The newest first, at most kMostRecent, each once.
  QStringList recentFolders() const;
  void addRecentFolder(const QString& folder);

  static constexpr int kMostRecent = 8;

 private:
  QSettings settings_;
};

}  // namespace korvelin::editor
