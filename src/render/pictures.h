// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

#include "game/sprite.h"

namespace korvelin {

// The pictures kept inside the program are drawings, rendered at the device pixels they are
// drawn at, so they stay sharp on any screen; each size is rendered once and kept. Outside
// the drawing everything is transparent. An empty size or Picture::None gives a null image.
const QImage& spriteImage(Picture picture, QSize devicePixels);
const QImage& logoImage(QSize devicePixels);
QIcon programIcon();

}  // namespace korvelin
