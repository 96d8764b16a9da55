// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvelin {

// The pictures a sprite can carry; the front end maps each to its image.
enum class Picture { None, Ball, Paddle, GreenBrick, YellowBrick, RedBrick, VioletBrick };

// A picture drawn stretched to its box. Geometry is in twips, single precision.
struct Sprite {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool Visible = true;
  Picture picture = Picture::None;

  bool operator==(const Sprite&) const = default;
};

struct Label {
  std::string Caption;
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool Visible = true;

  bool operator==(const Label&) const = default;
};

struct LineShape {
  float X1 = 0;
  float Y1 = 0;
  float X2 = 0;
  float Y2 = 0;

  bool operator==(const LineShape&) const = default;
};

}  // namespace korvelin
