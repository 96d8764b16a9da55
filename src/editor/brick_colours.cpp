// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/brick_colours.h"

#include <QPixmap>

#include "levels/brick_sprite.h"
#include "render/pictures.h"

namespace korvelin::editor {

// Draws the brick separately at 32 by 16 and 64 by 32, so QIcon can pick a pixmap instead of
// enlarging the small one.
QIcon brickIcon(int code) {
  QIcon icon;
  for (const QSize size : {QSize(32, 16), QSize(64, 32)})
    icon.addPixmap(QPixmap::fromImage(spriteImage(brickPicture(code, Picture::None), size)));
  return icon;
}

}  // namespace korvelin::editor
