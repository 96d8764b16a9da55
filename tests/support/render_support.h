// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace korvelin::testing {

// The drawing of a resource rendered straight at `size`, and the mean difference of two
// images of one size per colour channel (0 to 255): a picture drawn sharp at its size differs
// little from the rendering, a small one stretched up differs much.
QImage renderedDrawing(const QString& resource, QSize size);
double meanDifference(const QImage& a, const QImage& b);

}  // namespace korvelin::testing
