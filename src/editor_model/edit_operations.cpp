// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_model/edit_operations.h"

#include <QLocale>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "editor_model/symmetry.h"
#include "game/playfield.h"
#include "levels/level_limits.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Turns the editor's actions on the selection into undoable commands. Each edit works out its new
// bricks or its rules from the document, which it leaves unchanged until a pushed command runs; an
// edit with nothing to do pushes none. Whatever adds bricks ends in addBricks(), which checks the
// limit before it pushes, so a refused edit leaves both level and undo stack as they were. Two
// tests of place are used: equal keys mean bricks on exactly the same place, while overlaps() also
// finds bricks that cover each other in part.
std::uint64_t key(const BrickRecord& brick) {
  // Top's bits fill the upper half and Left's the lower. Adding 0.0f turns -0 into +0, so that the
  // two zeros, equal as numbers but not in their bits, give one key.
  return std::uint64_t{std::bit_cast<std::uint32_t>(brick.Top + 0.0f)} << 32 |
         std::bit_cast<std::uint32_t>(brick.Left + 0.0f);
}

// The sum is made in double and rounded once to float. Far out, where floats lie wider apart than
// the step, a brick can stay where it was.
void shift(std::vector<BrickRecord>& bricks, double dx, double dy) {
  for (BrickRecord& brick : bricks) {
    brick.Top = static_cast<float>(brick.Top + dy);
    brick.Left = static_cast<float>(brick.Left + dx);
  }
}

// Starts inside out, so that the first brick sets all four sides. Without bricks it stays that
// way, so callers make sure there is at least one.
struct Bounds {
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();
};

template <typename Bricks>
Bounds boundsOf(const Bricks& bricks) {
  Bounds b;
  for (const BrickRecord& brick : bricks) {
    b.left = std::min(b.left, double{brick.Left});
    b.top = std::min(b.top, double{brick.Top});
    b.right = std::max(b.right, double{brick.Left} + kBrickWidth);
    b.bottom = std::max(b.bottom, double{brick.Top} + kBrickHeight);
  }
  return b;
}

// Shifts the bricks down by `step` as long as one of them covers a brick of the level exactly.
// Each shift moves them past at least one brick they covered; the bound also ends the loop for
// bricks so far out that a shift no longer changes them.
void lowerUntilUncovered(const LevelDocument& document, std::vector<BrickRecord>& bricks,
                         double step) {
  // Holds the level's bricks only: the shifted bricks move as a group and are not compared with
  // each other.
  std::unordered_set<std::uint64_t> places;
  for (const BrickRecord& brick : document.bricks()) places.insert(key(brick));
  const auto covers = [&] {
    return std::any_of(bricks.begin(), bricks.end(),
                       [&](const BrickRecord& brick) { return places.contains(key(brick)); });
  };
  for (std::size_t tries = 0; tries <= places.size() && covers(); ++tries) shift(bricks, 0, step);
}

// The own mirrors need a selection, as their axis is the middle of its bounds; the field mirrors
// use a fixed axis.
PlaceRule mirrorRule(const LevelDocument& document, Mirror mirror) {
  switch (mirror) {
    case Mirror::LeftRightField:
      return PlaceRule::mirrorLeftRight(kMiddleX);
    case Mirror::UpDownField:
      return PlaceRule::mirrorUpDown(kMiddleY);
    case Mirror::LeftRightOwn:
    case Mirror::UpDownOwn:
      break;
  }
  const Bounds b = boundsOf(selectedBricks(document));
  // The bounds take in whole bricks, not just their corners: a selection reaching from 2 to 5 is
  // mirrored about 3.5.
  return mirror == Mirror::LeftRightOwn ? PlaceRule::mirrorLeftRight((b.left + b.right) / 2)
                                        : PlaceRule::mirrorUpDown((b.top + b.bottom) / 2);
}

// Both texts go in with one arg() call, so a %2 within the name of the edit would not be taken for
// a place to fill.
QString tooMany(const QString& what) {
  // TRANSLATORS: %1 is the name of the edit, as in the Edit menu's Undo.
  return QString(_("%1 cannot be done: the level would then have more bricks than the %2 the "
                   "game loads. Nothing has changed."))
      .arg(what, QLocale().toString(static_cast<qulonglong>(kMaxLevelBricks)));
}

}  // namespace

// Returns copies in the order of the file, so callers can shift them without touching the level.
std::vector<BrickRecord> selectedBricks(const LevelDocument& document) {
  std::vector<BrickRecord> bricks;
  bricks.reserve(document.selectionSize());
  document.selectedRanges().forEach(
      [&](std::size_t index) { bricks.push_back(document.bricks()[index]); });
  return bricks;
}

void deleteSelection(LevelDocument& document, QUndoStack& stack) {
  // The stack takes ownership of the command and calls its redo() at once; that is what removes
  // the bricks.
  if (document.selectionSize() > 0)
    stack.push(new RemoveBricks(document, document.selectedRanges()));
}

void recolourSelection(LevelDocument& document, QUndoStack& stack, double code) {
  if (document.selectionSize() > 0)
    stack.push(new RecolourBricks(document, document.selectedRanges(), code));
}

// Each group's signs turn the one movement into its own: with dx 1, a group whose signX is -1 goes
// 1 to the left. The caller owns the command until it pushes it.
PlaceBricks* MovingBricks::shift(LevelDocument& document, double dx, double dy, int drag) const {
  std::vector<PlaceBricks::Group> shifts;
  std::size_t count = 0;
  for (const MovingGroup& group : groups) {
    shifts.push_back({group.bricks, PlaceRule::shift(group.signX * dx, group.signY * dy)});
    count += group.bricks.size();
  }
  return new PlaceBricks(document, std::move(shifts), ngettext("Move brick", "Move bricks", count),
                         drag);
}

MovingBricks movingBricks(const LevelDocument& document, Symmetry symmetry,
                          std::optional<std::size_t> reference) {
  return {movingGroups(document, symmetry, reference)};
}

void moveSelection(LevelDocument& document, QUndoStack& stack, double dx, double dy,
                   Symmetry symmetry) {
  if (document.selectionSize() == 0)
    return;
  stack.push(movingBricks(document, symmetry).shift(document, dx, dy));
}

void mirrorSelection(LevelDocument& document, QUndoStack& stack, Mirror mirror) {
  // This also keeps mirrorRule() from taking an axis from the bounds of no bricks.
  if (document.selectionSize() == 0)
    return;
  const bool leftRight = mirror == Mirror::LeftRightOwn || mirror == Mirror::LeftRightField;
  stack.push(new PlaceBricks(document, {{document.selectedRanges(), mirrorRule(document, mirror)}},
                             leftRight ? _("Mirror left and right") : _("Mirror top and bottom")));
}

QString mirrorCopySelection(LevelDocument& document, QUndoStack& stack) {
  std::unordered_set<std::uint64_t> places;
  for (const BrickRecord& brick : document.bricks()) places.insert(key(brick));
  std::vector<BrickRecord> images;
  for (const BrickRecord& brick : selectedBricks(document)) {
    const BrickRecord image = mirrored(brick);
    // The insert both tests and records: it fails when a brick, or an image made earlier in this
    // loop, has that exact place. The middle is tested first, so a brick lying across it records
    // nothing.
    if (!liesAcrossMiddle(brick) && places.insert(key(image)).second)
      images.push_back(image);
  }
  return addBricks(document, stack, std::move(images), _("Copy mirrored"));
}

void orderForReading(LevelDocument& document, QUndoStack& stack) {
  std::vector<BrickRecord> ordered = document.bricks();
  std::stable_sort(ordered.begin(), ordered.end(), [](const BrickRecord& a, const BrickRecord& b) {
    // Bricks at (Top 1, Left 3), (0, 5) and (1, 0) come out as (0, 5), (1, 0), (1, 3).
    return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
  });
  // A level already in order gets no command, so no undo step that changes nothing.
  const bool same =
      std::equal(ordered.begin(), ordered.end(), document.bricks().begin(),
                 [](const BrickRecord& a, const BrickRecord& b) {
                   return sameBits({a.Top, a.Left}, {b.Top, b.Left}) && a.code == b.code;
                 });
  if (!same)
    stack.push(new ReplaceBricks(document, std::move(ordered), _("Order for reading")));
}

QString addBricks(LevelDocument& document, QUndoStack& stack, std::vector<BrickRecord> bricks,
                  const QString& text, int stroke) {
  if (bricks.empty())
    return {};
  // Reaching the limit exactly is allowed. Past it the whole addition is refused, not cut down to
  // what fits.
  if (document.size() + bricks.size() > kMaxLevelBricks)
    return tooMany(text);
  stack.push(new AddBricks(document, std::move(bricks), text, stroke));
  return {};
}

QString pasteBricks(LevelDocument& document, QUndoStack& stack, std::vector<BrickRecord> bricks,
                    const QString& text, std::optional<QPointF> centre,
                    const Placement& placement) {
  if (bricks.empty())
    return {};
  // addBricks() tests this again; testing here first refuses a large paste before its bricks are
  // placed.
  if (document.size() + bricks.size() > kMaxLevelBricks)
    return tooMany(text);
  if (centre) {
    const Bounds b = boundsOf(bricks);
    // Only the corner of the bounds is snapped, and all bricks shift alike, so they keep their
    // arrangement. Bounds from 2 to 6 centred on 10 want their left at 8; if snapping keeps that,
    // each brick moves by 6.
    shift(bricks, snappedLeft(centre->x() - (b.right - b.left) / 2, placement) - b.left,
          snappedTop(centre->y() - (b.bottom - b.top) / 2, placement) - b.top);
  } else {
    lowerUntilUncovered(document, bricks, kBrickHeight);
  }
  return addBricks(document, stack, std::move(bricks), text);
}

QString duplicateSelection(LevelDocument& document, QUndoStack& stack, const Placement& placement) {
  std::vector<BrickRecord> copies = selectedBricks(document);
  if (copies.empty())
    return {};
  // A row of the grid lower: the next row of the level's own spacing.
  const double row = placement.free ? kBrickHeight : placement.pitch().y();
  shift(copies, 0, row);
  // With a row of 0.5 and selected bricks at tops 0 and 0.5 in one column, the copies start at 0.5
  // and 1. The first covers a brick, so both go on to 1 and 1.5.
  lowerUntilUncovered(document, copies, row);
  return addBricks(document, stack, std::move(copies), _("Duplicate"));
}

QString addBesideSelection(LevelDocument& document, QUndoStack& stack, const Placement& placement) {
  // Without a selection, the first place of the grid: where the game's levels begin.
  BrickRecord brick{placement.origin.Top, placement.origin.Left, placement.colourCode};
  const std::vector<std::size_t> selected = document.selection();
  if (!selected.empty()) {
    const BrickRecord& last = document.bricks()[selected.back()];
    // Taken from the brick without snapping, so a brick off the grid gets its neighbour in line
    // with it. The colour remains the chosen one.
    brick.Top = last.Top;
    brick.Left = static_cast<float>(last.Left + placement.pitch().x());
  }
  return addBricks(document, stack, withMirrorImages(document, {brick}, placement.symmetry).bricks,
                   _("Add brick"));
}

bool overlaps(BrickPlace place, const BrickRecord& brick) {
  // Strictly less, so bricks that just touch, exactly one width or height apart, do not overlap.
  return std::fabs(double{place.Left} - double{brick.Left}) < kBrickWidth &&
         std::fabs(double{place.Top} - double{brick.Top}) < kBrickHeight;
}

bool isFree(const LevelDocument& document, BrickPlace place) {
  return std::none_of(document.bricks().begin(), document.bricks().end(),
                      [&](const BrickRecord& brick) { return overlaps(place, brick); });
}

QString leftOutNote(std::size_t count) {
  return QString(ngettext("%1 mirror image left out: it would overlap a brick.",
                          "%1 mirror images left out: they would overlap bricks.", count))
      .arg(count);
}

MirroredBricks withMirrorImages(const LevelDocument& document, std::vector<BrickRecord> bricks,
                                Symmetry symmetry) {
  if (!symmetry.any())
    return {std::move(bricks)};
  std::unordered_set<std::uint64_t> places;
  for (const BrickRecord& brick : document.bricks()) places.insert(key(brick));
  // A copy, since images are appended to the result while the loop below runs over `bricks`.
  MirroredBricks result{bricks};
  for (const BrickRecord& brick : bricks) places.insert(key(brick));
  for (const BrickRecord& brick : bricks) {
    for (const MirrorImage& image : mirrorImages(brick, symmetry)) {
      const BrickPlace place{image.brick.Top, image.brick.Left};
      // The result includes the images accepted so far, so two images cannot be laid over each
      // other.
      const bool clearOfThese =
          std::none_of(result.bricks.begin(), result.bricks.end(),
                       [&](const BrickRecord& other) { return overlaps(place, other); });
      if (clearOfThese && isFree(document, place)) {
        result.bricks.push_back(image.brick);
        places.insert(key(image.brick));
      } else if (!places.contains(key(image.brick))) {
        // Of two given bricks that mirror each other, each image falls on the other brick's key,
        // so neither is added or counted.
        ++result.leftOut;
      }
    }
  }
  return result;
}

}  // namespace korvelin::editor
