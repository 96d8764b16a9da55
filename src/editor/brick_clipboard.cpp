// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/brick_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <sstream>

#include "levels/level_writer.h"

namespace korvelin::editor {

// Replaces whatever the clipboard held, through the same formatter that gives level text.
void copyBricks(std::span<const BrickRecord> bricks) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(formatLevel(bricks)));
}

// Of what readLevel returns, the bricks alone are passed on, so a caller sees no reason when the
// list is empty.
std::vector<BrickRecord> clipboardBricks(std::size_t most) {
  std::istringstream text(QGuiApplication::clipboard()->text().toStdString());
  return readLevel(text, most).bricks;
}

}  // namespace korvelin::editor
