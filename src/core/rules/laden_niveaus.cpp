// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/frm_morvane.h"
#include "levels/brick_sprite.h"
#include "levels/level_file.h"

namespace korvelin {

// Adds the bricks of level `num` of the current series; a faulty file ends the load quietly
// after its last complete brick.
void frmMorvane::LadenNiveaus(std::int16_t num) {
  const std::string file = onlyLevel_ ? std::string() : levelFile(num);
  if (!onlyLevel_ && file.empty())
    return;
  // NextBox must be able to count every brick.
  const int room = std::numeric_limits<std::int16_t>::max() - state.NextBox;
  if (state.NextBox < 1 || room <= 0)
    return;
  // Reading stops at the room there is: the first bricks of a full read are those of a read
  // that stops early.
  const std::vector<BrickRecord>& bricks = onlyLevel_ ? *onlyLevel_ : levels_.bricks(file);
  const std::size_t taken = std::min(bricks.size(), static_cast<std::size_t>(room));

  window.Box.resize(static_cast<std::size_t>(state.NextBox));
  window.Box.reserve(window.Box.size() + taken);
  const Sprite templateBrick = window.Box.front();
  for (std::size_t i = 0; i < taken; ++i) {
    window.Box.push_back(brickSprite(bricks[i], templateBrick));
    ++state.NextBox;
  }
  backdropChanged();
}

// A plain string: a replay may begin millions of games, and a path is taken apart when made.
std::string frmMorvane::levelFile(std::int16_t num) const {
  const std::string name = levelFileName(state.Series, num);
  if (name.empty())
    return {};
  std::string file = state.AppPath;
  if (!file.empty() && !file.ends_with('/'))
    file += '/';
  return file + "Data/" + name;
}

}  // namespace korvelin
