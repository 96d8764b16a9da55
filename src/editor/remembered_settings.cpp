// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/remembered_settings.h"

#include <QDir>
#include <QStandardPaths>

namespace korvelin::editor {

namespace {

// Keeps the editor's choices in one INI file, with each setter writing the keys that its getter
// reads back. Values are stored as given; the grid steps and the colour are checked on reading,
// because a file on disk can hold anything. A key that is absent gives a default or an empty
// value, so a first run needs no special case. A key renamed in a setter must be renamed in its
// getter too, or the choice is silently forgotten.
QString settingsFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("korvelin/korvelin-editor.conf"));
}

// A remembered step within what the tool bar's fields take.
int step(const QSettings& settings, const QString& key, int otherwise) {
  // toInt clears the flag for a missing key or for text that is no number, so both end at
  // `otherwise`, as do 0, negative steps and steps above kMostGridStep.
  bool read = false;
  const int value = settings.value(key).toInt(&read);
  return read && value >= 1 && value <= kMostGridStep ? value : otherwise;
}

}  // namespace

RememberedSettings::RememberedSettings() : settings_(settingsFile(), QSettings::IniFormat) {}

Placement RememberedSettings::placement(const Placement& defaults) const {
  Placement placement = defaults;
  placement.across = step(settings_, QStringLiteral("raster/breed"), defaults.across);
  placement.down = step(settings_, QStringLiteral("raster/hoog"), defaults.down);
  // The origin has no range check, unlike the steps: any stored number is taken, negative ones
  // too.
  placement.origin.Top =
      settings_.value(QStringLiteral("raster/top"), defaults.origin.Top).toFloat();
  placement.origin.Left =
      settings_.value(QStringLiteral("raster/left"), defaults.origin.Left).toFloat();
  placement.free = settings_.value(QStringLiteral("vrij"), defaults.free).toBool();
  // Without a stored value symmetry is off, whatever `defaults` says.
  placement.symmetry.leftRight =
      settings_.value(QStringLiteral("symmetrisch/linksRechts"), false).toBool();
  placement.symmetry.upDown =
      settings_.value(QStringLiteral("symmetrisch/bovenOnder"), false).toBool();
  // A stored 7 lies outside 1 to 4 and gives the default; so does a word, which toInt turns into
  // 0.
  const int colour = settings_.value(QStringLiteral("kleur"), defaults.colourCode).toInt();
  placement.colourCode = colour >= 1 && colour <= 4 ? colour : defaults.colourCode;
  return placement;
}

void RememberedSettings::setPlacement(const Placement& placement) {
  settings_.setValue(QStringLiteral("raster/breed"), placement.across);
  settings_.setValue(QStringLiteral("raster/hoog"), placement.down);
  settings_.setValue(QStringLiteral("raster/top"), placement.origin.Top);
  settings_.setValue(QStringLiteral("raster/left"), placement.origin.Left);
  settings_.setValue(QStringLiteral("vrij"), placement.free);
  settings_.setValue(QStringLiteral("symmetrisch/linksRechts"), placement.symmetry.leftRight);
  settings_.setValue(QStringLiteral("symmetrisch/bovenOnder"), placement.symmetry.upDown);
  settings_.setValue(QStringLiteral("kleur"), placement.colourCode);
}

QString RememberedSettings::tool() const {
  return settings_.value(QStringLiteral("gereedschap")).toString();
}

void RememberedSettings::setTool(const QString& name) {
  settings_.setValue(QStringLiteral("gereedschap"), name);
}

// Empty until setWindow has stored something, as is the layout.
QByteArray RememberedSettings::geometry() const {
  return settings_.value(QStringLiteral("venster/plaats")).toByteArray();
}

QByteArray RememberedSettings::layout() const {
  return settings_.value(QStringLiteral("venster/indeling")).toByteArray();
}

void RememberedSettings::setWindow(const QByteArray& geometry, const QByteArray& layout) {
  settings_.setValue(QStringLiteral("venster/plaats"), geometry);
  settings_.setValue(QStringLiteral("venster/indeling"), layout);
}

QStringList RememberedSettings::recentFolders() const {
  return settings_.value(QStringLiteral("recenteMappen")).toStringList();
}

// Taking the folder out before putting it in front keeps the list free of duplicates. With eight
// folders, adding the third again gives 7, then 8, and none is lost; a new one makes 9 and the
// oldest goes. Folders are compared as text, so a trailing slash makes a different entry.
void RememberedSettings::addRecentFolder(const QString& folder) {
  QStringList folders = recentFolders();
  folders.removeAll(folder);
  folders.prepend(folder);
  while (folders.size() > kMostRecent) folders.removeLast();
  settings_.setValue(QStringLiteral("recenteMappen"), folders);
}

}  // namespace korvelin::editor
