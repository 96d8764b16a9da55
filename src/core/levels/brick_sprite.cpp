// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/brick_sprite.h"

namespace korvelin {

// Makes a brick sprite by copying the template and replacing its place and picture. Codes are
// compared exactly, so 2.5 matches none and the template's picture stays.
std::optional<Picture> colourPicture(double code) {
  if (code == 1)
    return Picture::VioletBrick;
  if (code == 2)
    return Picture::GreenBrick;
  if (code == 3)
    return Picture::YellowBrick;
  if (code == 4)
    return Picture::RedBrick;
  return std::nullopt;
}

Picture brickPicture(double code, Picture templatePicture) {
  return colourPicture(code).value_or(templatePicture);
}

Sprite brickSprite(const BrickRecord& record, const Sprite& templateBrick) {
  // Width and Height stay the template's, as a record holds neither.
  Sprite brick = templateBrick;
  brick.Visible = true;
  brick.Top = record.Top;
  brick.Left = record.Left;
  brick.picture = brickPicture(record.code, templateBrick.picture);
  return brick;
}

}  // namespace korvelin
