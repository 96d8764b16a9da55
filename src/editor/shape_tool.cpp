// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shape_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor_model/edit_operations.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// Five times the places of the game's grid on the whole screen: a shape larger than that is a
// slip of the mouse far out, or a grid much finer than a brick, and is cut there.
constexpr long kMostPlaces = 4096;

}  // namespace

// Draws a block or a line of bricks from one drag, with shape_ choosing between the two. The press
// and the moves only record the end places, already on the grid; the level changes at the release.
// The ghost and the release both build their bricks through the same function and add mirror
// images in the same way, so the preview follows the rules of the result. Both ends start equal,
// so a click without a move gives a single brick.
QString ShapeTool::name() const {
  return shape_ == Shape::Rectangle ? _("Rectangle") : _("Line");
}

QKeySequence ShapeTool::shortcut() const {
  return shape_ == Shape::Rectangle ? Qt::Key_R : Qt::Key_L;
}

QString ShapeTool::statusText() const {
  return shape_ == Shape::Rectangle
             ? _("Rectangle: drag from one corner to the other for a block of bricks on the "
                 "grid; Escape breaks off.")
             : _("Line: drag from the first brick to the last for a row, column or diagonal on "
                 "the grid; Escape breaks off.");
}

void ShapeTool::mousePressed(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !context_.canvas.document())
    return;
  from_ = placeCentredOn(context_.canvas.twipsAt(event->position()), context_.placement);
  to_ = from_;
  busy_ = true;
  context_.canvas.update();
}

void ShapeTool::mouseMoved(QMouseEvent* event) {
  if (!busy_)
    return;
  to_ = placeCentredOn(context_.canvas.twipsAt(event->position()), context_.placement);
  context_.canvas.update();
}

void ShapeTool::mouseReleased(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !busy_)
    return;
  busy_ = false;
  LevelDocument& document = context_.document();
  const MirroredBricks shape =
      withMirrorImages(document, bricks(from_, to_), context_.placement.symmetry);
  const QString refused = addBricks(document, context_.stack(), shape.bricks, name());
  // A refusal goes before the count of bricks left out, as one note is shown at a time.
  if (!refused.isEmpty())
    context_.note(refused);
  else if (shape.leftOut > 0)
    context_.note(leftOutNote(shape.leftOut));
  context_.canvas.update();
}

std::vector<BrickRecord> ShapeTool::ghost(const QPointF& twips) const {
  const LevelDocument* document = context_.canvas.document();
  if (!document)
    return {};
  const BrickPlace here = placeCentredOn(twips, context_.placement);
  // Before a press the ghost is a shape of one place, the one under the mouse.
  return withMirrorImages(*document, busy_ ? bricks(from_, to_) : bricks(here, here),
                          context_.placement.symmetry)
      .bricks;
}

void ShapeTool::cancel() {
  busy_ = false;
  context_.canvas.update();
}

std::vector<BrickRecord> ShapeTool::bricks(BrickPlace from, BrickPlace to) const {
  const QPointF pitch = context_.placement.pitch();
  // Counts grid steps with their sign, which holds the direction. Rounding is needed because the
  // places are floats: a quotient of 2.9999 must count as 3 steps, where cutting it off would give
  // 2.
  const long across = std::lround((double{to.Left} - from.Left) / pitch.x());
  const long down = std::lround((double{to.Top} - from.Top) / pitch.y());
  std::vector<BrickPlace> places;
  const auto at = [&](long i, long j) {
    // Each place is reckoned from the first rather than from the one before, so rounding errors do
    // not add up along a long shape.
    places.push_back({static_cast<float>(from.Top + j * pitch.y()),
                      static_cast<float>(from.Left + i * pitch.x())});
  };
  if (shape_ == Shape::Rectangle) {
    // Rows are limited first and columns share what is left: 100 rows allow 4096 / 100 = 40
    // columns. Rows never exceed kMostPlaces, so at least one column remains.
    const long rows = std::min(std::labs(down) + 1, kMostPlaces);
    const long columns = std::min(std::labs(across) + 1, kMostPlaces / rows);
    for (long j = 0; j < rows; ++j) {
      for (long i = 0; i < columns; ++i) at(across < 0 ? -i : i, down < 0 ? -j : j);
    }
  } else {
    // The longer direction sets the number of steps, so the line has no gaps. For 4 across and 2
    // down there are 4 steps, and down runs 0, 1, 1, 2, 2.
    const long steps = std::min(std::max(std::labs(across), std::labs(down)), kMostPlaces);
    for (long s = 0; s <= steps; ++s) {
      // With both ends on one place there are no steps, and the test avoids dividing by zero.
      at(steps == 0 ? 0 : std::lround(double(across) * s / steps),
         steps == 0 ? 0 : std::lround(double(down) * s / steps));
    }
  }
  const LevelDocument& document = context_.document();
  std::vector<BrickRecord> shape;
  for (const BrickPlace& place : places) {
    // On a grid finer than a brick, neighbouring places overlap. The earlier brick wins, so the
    // order of `places`, starting where the drag began, decides which bricks remain.
    const bool clear = std::none_of(shape.begin(), shape.end(),
                                    [&](const BrickRecord& b) { return overlaps(place, b); });
    if (clear && isFree(document, place))
      shape.push_back({place.Top, place.Left, context_.placement.colourCode});
  }
  return shape;
}

}  // namespace korvelin::editor
