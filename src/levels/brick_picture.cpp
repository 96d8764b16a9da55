// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/brick_picture.h"

namespace korvelin {

// Maps a colour code to a picture by exact comparison, so 2 gives green while 2.5 or 0 falls
// through to templatePicture.
Picture brickPicture(double code, Picture templatePicture) {
  if (code == 1)
    return Picture::VioletBrick;
  if (code == 2)
    return Picture::GreenBrick;
  if (code == 3)
    return Picture::YellowBrick;
  if (code == 4)
    return Picture::RedBrick;
  return templatePicture;
}

}  // namespace korvelin
