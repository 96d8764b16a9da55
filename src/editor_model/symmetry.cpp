// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/symmetry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace korvelin::editor {

namespace {

std::uint64_t key(BrickPlace place) {
  return std::uint64_t{std::bit_cast<std::uint32_t>(place.Top + 0.0f)} << 32 |
         std::bit_cast<std::uint32_t>(place.Left + 0.0f);
}

}  // namespace

PlaceRule fieldMirror() {
  return PlaceRule::mirrorLeftRight(kMiddleX);
}

BrickRecord mirrored(const BrickRecord& brick) {
  const BrickPlace place = fieldMirror().applied({brick.Top, brick.Left});
  return {place.Top, place.Left, brick.code};
}

bool liesAcrossMiddle(const BrickRecord& brick) {
  return std::fabs(double{mirrored(brick).Left} - double{brick.Left}) < kBrickWidth;
}

IndexRanges mirrorPartners(const LevelDocument& document) {
  const std::vector<BrickRecord>& bricks = document.bricks();
  std::unordered_multimap<std::uint64_t, std::size_t> unselected;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (!document.isSelected(i))
      unselected.emplace(key({bricks[i].Top, bricks[i].Left}), i);
  }
  std::vector<std::size_t> partners;
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    if (!document.isSelected(i) || liesAcrossMiddle(bricks[i]))
      continue;
    const BrickRecord image = mirrored(bricks[i]);
    const auto found = unselected.find(key({image.Top, image.Left}));
    if (found == unselected.end())
      continue;
    partners.push_back(found->second);
    unselected.erase(found);  // one partner for one brick
  }
  std::sort(partners.begin(), partners.end());
  return IndexRanges::of(partners);
}

}  // namespace korvelin::editor
