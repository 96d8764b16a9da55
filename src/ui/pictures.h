// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include "game/sprite.h"

namespace korvelin {

// The pictures kept inside the program, decoded once. Transparent GIF pixels stay transparent.
const QImage& spriteImage(Picture picture);
const QImage& logoImage();
QIcon programIcon();

}  // namespace korvelin
