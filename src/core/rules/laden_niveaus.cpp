// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "game/frm_morvane.h"
#include "levels/brick_sprite.h"
#include "levels/level_file.h"

namespace korvelin {

// Adds the bricks of level `num` of the current series; a faulty file ends the load quietly
// after its last complete brick.
void frmMorvane::LadenNiveaus(std::int16_t num) {
  const std::filesystem::path file = levelFile(num);
  if (file.empty())
    return;
  // NextBox must be able to count every brick.
  const int room = std::numeric_limits<std::int16_t>::max() - state.NextBox;
  if (state.NextBox < 1 || room <= 0)
    return;
  const LevelRead level = readLevelFile(file, static_cast<std::size_t>(room));

  window.Box.resize(static_cast<std::size_t>(state.NextBox));
  window.Box.reserve(window.Box.size() + level.bricks.size());
  const Sprite templateBrick = window.Box.front();
  for (const BrickRecord& record : level.bricks) {
    window.Box.push_back(brickSprite(record, templateBrick));
    ++state.NextBox;
  }
  backdropChanged();
}

std::filesystem::path frmMorvane::levelFile(std::int16_t num) const {
  if (!onlyLevel_.empty())
    return onlyLevel_;
  const std::string name = levelFileName(state.Series, num);
  if (name.empty())
    return {};
  return std::filesystem::path(state.AppPath) / "Data" / name;
}

}  // namespace korvelin
