// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/symmetry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace korvelin::editor {

namespace {

// Works out the mirror images of bricks and which bricks a move of the selection carries along,
// and in which direction. movingGroups takes each selected brick's images from mirrorImages, looks
// them up among the document's bricks by key and gathers the bricks by the signs of their shift.
// The key packs the bits of Top and Left into 64 bits, so only exactly equal places match,
// whatever the colour code. Adding 0.0f turns -0 into 0, whose bits differ.
std::uint64_t key(BrickPlace place) {
  return std::uint64_t{std::bit_cast<std::uint32_t>(place.Top + 0.0f)} << 32 |
         std::bit_cast<std::uint32_t>(place.Left + 0.0f);
}

std::uint64_t key(const BrickRecord& brick) {
  return key(BrickPlace{brick.Top, brick.Left});
}

BrickRecord applied(const PlaceRule& rule, const BrickRecord& brick) {
  const BrickPlace place = rule.applied({brick.Top, brick.Left});
  return {place.Top, place.Left, brick.code};
}

PlaceRule axisMirror() {
  return PlaceRule::mirrorUpDown(kAxisY);
}

bool liesAcrossAxis(const BrickRecord& brick) {
  return std::fabs(double{applied(axisMirror(), brick).Top} - double{brick.Top}) < kBrickHeight;
}

bool rightOfMiddle(const BrickRecord& brick) {
  return double{brick.Left} + kBrickWidth / 2 > kMiddleX;
}

bool belowAxis(const BrickRecord& brick) {
  return double{brick.Top} + kBrickHeight / 2 > kAxisY;
}

}  // namespace

PlaceRule fieldMirror() {
  return PlaceRule::mirrorLeftRight(kMiddleX);
}

BrickRecord mirrored(const BrickRecord& brick) {
  return applied(fieldMirror(), brick);
}

// A brick and its image overlap when their left edges are less than a brick's width apart. Left
// 5775 gives 11550 - 5775 = 5775, a distance of 0.
bool liesAcrossMiddle(const BrickRecord& brick) {
  return std::fabs(double{mirrored(brick).Left} - double{brick.Left}) < kBrickWidth;
}

std::vector<MirrorImage> mirrorImages(const BrickRecord& brick, Symmetry symmetry) {
  // Dropping either image drops the diagonal one too: with both mirrors on, a brick across the
  // middle but clear of the axis gets only its up-down image.
  const bool leftRight = symmetry.leftRight && !liesAcrossMiddle(brick);
  const bool upDown = symmetry.upDown && !liesAcrossAxis(brick);
  std::vector<MirrorImage> images;
  if (leftRight)
    images.push_back({mirrored(brick), -1, 1});
  if (upDown)
    images.push_back({applied(axisMirror(), brick), 1, -1});
  if (leftRight && upDown)
    images.push_back({applied(axisMirror(), mirrored(brick)), -1, -1});
  return images;
}

std::vector<MovingGroup> movingGroups(const LevelDocument& document, Symmetry symmetry,
                                      std::optional<std::size_t> reference) {
  if (!symmetry.any())
    return {{document.selectedRanges(), 1, 1}};
  const std::vector<BrickRecord>& bricks = document.bricks();
  // Without a reference both flags are false, so left and upper bricks keep sign 1. A reference
  // must be a valid index into bricks.
  const bool referenceRight = reference && rightOfMiddle(bricks[*reference]);
  const bool referenceBelow = reference && belowAxis(bricks[*reference]);
  // Multimaps, because several bricks may share one place.
  std::unordered_multimap<std::uint64_t, std::size_t> selected;
  std::unordered_multimap<std::uint64_t, std::size_t> unselected;
  for (std::size_t i = 0; i < bricks.size(); ++i)
    (document.isSelected(i) ? selected : unselected).emplace(key(bricks[i]), i);

  std::map<std::pair<int, int>, std::vector<std::size_t>> bySigns;
  document.selectedRanges().forEach([&](std::size_t i) {
    int signX = 1;
    int signY = 1;
    for (const MirrorImage& image : mirrorImages(bricks[i], symmetry)) {
      if (!selected.contains(key(image.brick)))
        continue;
      // Chosen with its image: the side away from the reference moves mirrored.
      if (image.signX < 0 && rightOfMiddle(bricks[i]) != referenceRight)
        signX = -1;
      if (image.signY < 0 && belowAxis(bricks[i]) != referenceBelow)
        signY = -1;
    }
    bySigns[{signX, signY}].push_back(i);
    for (const MirrorImage& image : mirrorImages(bricks[i], symmetry)) {
      const auto found = unselected.find(key(image.brick));
      if (found == unselected.end())
        continue;
      // The signs multiply: when the brick itself moves with signX -1, its left-right image gets
      // -1 * -1 = 1.
      bySigns[{signX * image.signX, signY * image.signY}].push_back(found->second);
      unselected.erase(found);  // one partner for one image
    }
  });
  std::vector<MovingGroup> groups;
  for (auto& [signs, indices] : bySigns) {
    // Partners were appended as they were found, so the indices may be out of order.
    std::sort(indices.begin(), indices.end());
    groups.push_back({IndexRanges::of(indices), signs.first, signs.second});
  }
  return groups;
}

}  // namespace korvelin::editor
