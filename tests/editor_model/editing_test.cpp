// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QUndoStack>
#include <cstring>
#include <functional>

#include "editor_model/edit_commands.h"
#include "editor_model/edit_operations.h"
#include "editor_model/level_document.h"
#include "editor_model/symmetry.h"
#include "levels/level_limits.h"

namespace korvelin::editor {
namespace {

// Bricks compared bit for bit: an undo must not even change a float's last digit.
bool same(const std::vector<BrickRecord>& a, const std::vector<BrickRecord>& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i].Top, &b[i].Top, sizeof(float)) != 0 ||
        std::memcmp(&a[i].Left, &b[i].Left, sizeof(float)) != 0 ||
        std::memcmp(&a[i].code, &b[i].code, sizeof(double)) != 0) {
      return false;
    }
  }
  return true;
}

std::vector<BrickRecord> row(int count) {
  std::vector<BrickRecord> bricks;
  for (int i = 0; i < count; ++i) bricks.push_back({600, 500.0f + 480 * i, 1.0 + i % 4});
  return bricks;
}

// Places a shift or a mirror cannot give back by its inverse: off whole twips, a negative zero,
// far out.
std::vector<BrickRecord> awkward() {
  return {
      {600, 975, 1}, {0.1f, 1234.567f, 2}, {-0.0f, -0.0f, 3}, {1e30f, 3e-5f, 4}, {7000, 11550, 1}};
}

class Editing : public ::testing::Test {
 public:
  void SetUp() override { document.reset(row(5)); }
  void selectOnly(std::vector<std::size_t> indices) { document.select(indices, false); }

  LevelDocument document;
  QUndoStack stack;
  Placement placement;
};

// Undo must put every brick back where it stood in the file, to the bit: its place is its place
// in the brick pass, and its values are what a save writes. Each edit is undone and redone, on
// plain and on awkward places, and the list compared at each step.
TEST_F(Editing, EveryEditUndoesAndRedoesToTheSameList) {
  struct Case {
    const char* name;
    std::function<void(Editing&)> edit;
  };
  const Case cases[] = {
      {"delete from the middle",
       [](Editing& t) {
         t.selectOnly({1, 3});
         deleteSelection(t.document, t.stack);
       }},
      {"nudge",
       [](Editing& t) {
         t.selectOnly({0, 1, 2, 3});
         moveSelection(t.document, t.stack, 15, -75, Symmetry{});
       }},
      {"symmetric nudge",
       [](Editing& t) {
         t.selectOnly({0, 1});
         moveSelection(t.document, t.stack, 15, 75, Symmetry{.leftRight = true});
       }},
      {"recolour",
       [](Editing& t) {
         t.selectOnly({2, 3});
         recolourSelection(t.document, t.stack, 4);
       }},
      {"duplicate",
       [](Editing& t) {
         t.selectOnly({1, 2});
         duplicateSelection(t.document, t.stack, t.placement);
       }},
      {"mirror about its own middle",
       [](Editing& t) {
         t.selectOnly({0, 1, 3});
         mirrorSelection(t.document, t.stack, Mirror::LeftRightOwn);
       }},
      {"mirror about the field's middle, up and down",
       [](Editing& t) {
         t.selectOnly({0, 1, 2, 3, 4});
         mirrorSelection(t.document, t.stack, Mirror::UpDownField);
       }},
      {"mirrored copy",
       [](Editing& t) {
         t.selectOnly({0, 1});
         mirrorCopySelection(t.document, t.stack);
       }},
      {"paste at a point",
       [](Editing& t) {
         pasteBricks(t.document, t.stack, row(2), "Plakken", QPointF(3000, 3000), t.placement);
       }},
  };
  for (const std::vector<BrickRecord>& level : {row(5), awkward()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      document.reset(level);
      stack.clear();
      const std::vector<BrickRecord> before = document.bricks();
      c.edit(*this);
      const std::vector<BrickRecord> after = document.bricks();
      ASSERT_EQ(stack.count(), 1);
      EXPECT_FALSE(same(before, after));
      stack.undo();
      EXPECT_TRUE(same(before, document.bricks()));
      stack.redo();
      EXPECT_TRUE(same(after, document.bricks()));
    }
  }
}

TEST_F(Editing, DeleteKeepsTheOrderOfTheRestAndUndoRestoresPlacesAndSelection) {
  const std::vector<BrickRecord> before = document.bricks();
  selectOnly({0, 2, 4});
  deleteSelection(document, stack);
  ASSERT_EQ(document.size(), 2u);
  EXPECT_TRUE(same(document.bricks(), {before[1], before[3]}));
  stack.undo();
  EXPECT_TRUE(same(document.bricks(), before));
  EXPECT_EQ(document.selection(), (std::vector<std::size_t>{0, 2, 4}));
}

// Catches an undo history that copies the level on every step: a nudge of every brick of a
// level on whole twips keeps no place at all, and among awkward places only those its inverse
// cannot give back.
TEST_F(Editing, AMoveKeepsOnlyThePlacesItsInverseCannotGiveBack) {
  document.reset(std::vector<BrickRecord>(40000, BrickRecord{600, 975, 1}));
  document.selectAll();
  auto* nudge = movingBricks(document, Symmetry{}).shift(document, 15, 0);
  stack.push(nudge);
  EXPECT_EQ(nudge->keptPlaces(), 0u);

  document.reset(awkward());
  document.selectAll();
  nudge = movingBricks(document, Symmetry{}).shift(document, 15, 0);
  stack.push(nudge);
  // The negative zero, and the tiny value a whole shift swallows.
  EXPECT_EQ(nudge->keptPlaces(), 2u);
}

TEST_F(Editing, NewAndPastedBricksGoAtTheEndSelected) {
  const std::vector<BrickRecord> before = document.bricks();
  addBricks(document, stack, {{3000, 3000, 2}}, "Blokje neerzetten");
  // A paste from another level with the mouse off the playfield lands where it was copied.
  pasteBricks(document, stack, {{4000, 100, 3}, {4000, 600, 4}}, "Plakken", std::nullopt,
              placement);
  ASSERT_EQ(document.size(), 8u);
  EXPECT_TRUE(same({document.bricks().begin(), document.bricks().begin() + 5}, before));
  EXPECT_EQ(document.bricks()[5].Top, 3000);
  EXPECT_EQ(document.bricks()[6].Left, 100);
  // What was added last is the selection, ready to be moved.
  EXPECT_EQ(document.selection(), (std::vector<std::size_t>{6, 7}));
}

// Catches a copy that lands diagonally or on its own originals: a duplicate goes one row of the
// grid down (a brick height when placing freely) and a paste without the mouse one brick height,
// as often as it takes to cover no brick exactly.
TEST_F(Editing, ACopyOntoItsOwnBricksGoesDownUntilItCoversNone) {
  const BrickRecord original = document.bricks()[0];
  selectOnly({0});
  duplicateSelection(document, stack, placement);
  pasteBricks(document, stack, {original}, "Plakken", std::nullopt, placement);
  placement.free = true;
  selectOnly({0});
  duplicateSelection(document, stack, placement);
  ASSERT_EQ(document.size(), 8u);
  EXPECT_EQ(document.bricks()[5].Top, original.Top + 270);
  EXPECT_EQ(document.bricks()[5].Left, original.Left);
  EXPECT_EQ(document.bricks()[6].Top, original.Top + 225);
  EXPECT_EQ(document.bricks()[7].Top, original.Top + 450);
  // Far out, a shift no longer changes a float; the paste must still end.
  document.reset({{1e30f, 1e30f, 1}});
  pasteBricks(document, stack, {{1e30f, 1e30f, 1}}, "Plakken", std::nullopt, placement);
  EXPECT_EQ(document.size(), 2u);
}

// Catches a paste at the mouse that lands off the grid or loses the bricks' pattern.
TEST_F(Editing, APasteAtTheMouseCentresTheBricksThereOnTheGrid) {
  pasteBricks(document, stack, {{1000, 1000, 1}, {1225, 1480, 2}}, "Plakken", QPointF(6010, 3020),
              placement);
  const BrickRecord& first = document.bricks()[5];
  const BrickRecord& second = document.bricks()[6];
  // The pair is 930 wide and 450 high: its corner goes to 6010 - 465 and 3020 - 225, snapped to
  // the grid of Left 495 + 480 k and Top 480 + 270 k.
  EXPECT_EQ(first.Left, 5775);
  EXPECT_EQ(first.Top, 2910);
  EXPECT_EQ(second.Left - first.Left, 480);
  EXPECT_EQ(second.Top - first.Top, 225);
}

// Catches a paste that makes a level the game cannot load, or one that half happens.
TEST_F(Editing, AddingPastTheBrickLimitIsRefusedWithAMessageAndChangesNothing) {
  const std::vector<BrickRecord> many(kMaxLevelBricks - 4, BrickRecord{600, 975, 1});
  const QString refused = pasteBricks(document, stack, many, "Plakken", std::nullopt, placement);
  EXPECT_TRUE(refused.contains("32.766")) << refused.toStdString();
  EXPECT_EQ(document.size(), 5u);
  EXPECT_EQ(stack.count(), 0);
  EXPECT_TRUE(addBricks(document, stack, {many.begin(), many.end() - 1}, "Plakken").isEmpty());
  EXPECT_FALSE(addBesideSelection(document, stack, placement).isEmpty());
}

// A drag pushes a move for every mouse step; one undo takes the whole drag back, and the drag
// lands, to the bit, where one move by the whole way would.
TEST_F(Editing, TheStepsOfOneDragMergeIntoOneExactMove) {
  document.reset(awkward());
  const std::vector<BrickRecord> before = document.bricks();
  document.selectAll();
  const MovingBricks moving = movingBricks(document, Symmetry{});
  for (int step = 1; step <= 5; ++step) stack.push(moving.shift(document, 0.1, 10, 7));
  EXPECT_EQ(stack.count(), 1);
  const std::vector<BrickRecord> dragged = document.bricks();
  stack.undo();
  EXPECT_TRUE(same(document.bricks(), before));
  stack.push(moving.shift(document, 0.1 * 5, 50, 0));
  EXPECT_TRUE(same(document.bricks(), dragged));
  stack.undo();

  // A drag back to where it began leaves nothing to undo; a separate drag is a separate step.
  stack.push(moving.shift(document, 100, 0, 8));
  stack.push(moving.shift(document, -100, 0, 8));
  EXPECT_EQ(stack.index(), 0);
  EXPECT_TRUE(same(document.bricks(), before));
}

// Catches a mirror about the wrong line: about the field's middle a brick's Left becomes 11550
// minus it; about its own middle the selection keeps its box.
TEST_F(Editing, MirrorsTurnAboutTheLineTheyAreNamedFor) {
  struct Case {
    Mirror mirror;
    BrickRecord first, second;
  };
  const std::vector<BrickRecord> pair = {{600, 975, 1}, {1050, 2415, 2}};
  const Case cases[] = {
      {Mirror::LeftRightField, {600, 10575, 1}, {1050, 9135, 2}},
      {Mirror::UpDownField, {8175, 975, 1}, {7725, 2415, 2}},
      {Mirror::LeftRightOwn, {600, 2415, 1}, {1050, 975, 2}},
      {Mirror::UpDownOwn, {1050, 975, 1}, {600, 2415, 2}},
  };
  for (const Case& c : cases) {
    document.reset(pair);
    document.selectAll();
    mirrorSelection(document, stack, c.mirror);
    EXPECT_TRUE(same(document.bricks(), {c.first, c.second})) << static_cast<int>(c.mirror);
  }
}

// Catches symmetric drawing that doubles a brick on the middle or on a taken place, or a
// mirrored copy that does.
TEST_F(Editing, MirrorImagesSkipTheMiddleAndTakenPlaces) {
  document.reset({{600, 10095, 1}});
  const MirroredBricks drawn = withMirrorImages(
      document, {{600, 5775, 1}, {600, 5295, 2}, {600, 1455, 3}}, Symmetry{.leftRight = true});
  // 5775 lies across the middle; 1455's image at 10095 is there already.
  EXPECT_TRUE(same(drawn.bricks, {{600, 5775, 1}, {600, 5295, 2}, {600, 1455, 3}, {600, 6255, 2}}));
  EXPECT_EQ(drawn.leftOut, 0u);

  document.reset({{600, 5775, 1}, {600, 5295, 2}, {600, 1455, 3}, {600, 10095, 3}});
  document.selectAll();
  mirrorCopySelection(document, stack);
  EXPECT_EQ(document.size(), 5u);
  EXPECT_EQ(document.bricks()[4].Left, 6255);
}

// Catches a symmetric move that leaves the mirror image behind or moves it the same way.
TEST_F(Editing, ASymmetricMoveTakesTheMirrorImageAlongMirrored) {
  document.reset({{600, 975, 1}, {600, 10575, 1}, {900, 975, 2}});
  selectOnly({0, 2});
  moveSelection(document, stack, 75, 150, Symmetry{.leftRight = true});
  EXPECT_TRUE(same(document.bricks(), {{750, 1050, 1}, {750, 10500, 1}, {1050, 1050, 2}}));
}

// Catches symmetric drawing that breaks silently: a pair, or four, chosen whole moves as mirror
// images (the side of the brick taken hold of as the mouse says, the others mirrored), images
// about the horizontal axis and both axes come along, and an image that would overlap a brick is
// counted, never dropped unsaid.
TEST_F(Editing, SymmetricPairsMoveAsPairsAboutEitherAxisAndLeftOutImagesAreCounted) {
  const Symmetry both{.leftRight = true, .upDown = true};
  const struct {
    const char* name;
    Symmetry symmetry;
    std::vector<BrickRecord> bricks;
    std::vector<std::size_t> chosen;
    std::optional<std::size_t> reference;
    std::vector<BrickRecord> moved;  // after 15 right and 270 down
  } cases[] = {
      {"a chosen pair, nudged",
       {.leftRight = true},
       {{1200, 10350, 1}, {1200, 1200, 1}},
       {0, 1},
       std::nullopt,
       {{1470, 10335, 1}, {1470, 1215, 1}}},
      {"a chosen pair, its right brick dragged",
       {.leftRight = true},
       {{1200, 10350, 1}, {1200, 1200, 1}},
       {0, 1},
       0,
       {{1470, 10365, 1}, {1470, 1185, 1}}},
      {"top and bottom, the image unchosen",
       {.upDown = true},
       {{480, 975, 1}, {4260, 975, 1}},
       {0},
       std::nullopt,
       {{750, 990, 1}, {3990, 990, 1}}},
      {"all four, one chosen",
       both,
       {{480, 975, 1}, {480, 10575, 1}, {4260, 975, 1}, {4260, 10575, 1}},
       {0},
       std::nullopt,
       {{750, 990, 1}, {750, 10560, 1}, {3990, 990, 1}, {3990, 10560, 1}}},
  };
  for (const auto& c : cases) {
    document.reset(c.bricks);
    selectOnly(c.chosen);
    stack.push(movingBricks(document, c.symmetry, c.reference).shift(document, 15, 270));
    EXPECT_TRUE(same(document.bricks(), c.moved)) << c.name;
  }

  document.reset({{480, 6300, 2}});
  const MirroredBricks drawn = withMirrorImages(document, {{480, 4815, 1}}, both);
  // The image across at 6735 would overlap the brick at 6300; the two below are drawn.
  EXPECT_TRUE(same(drawn.bricks, {{480, 4815, 1}, {4260, 4815, 1}, {4260, 6735, 1}}));
  EXPECT_EQ(drawn.leftOut, 1u);
}

// Catches a level that can only be saved in the order it was drawn: ordering for reading lists
// the bricks row by row from the top, each row from the left, as one step to undo, and leaves a
// level in that order already as it is.
TEST_F(Editing, OrderingForReadingSortsRowsFromTheTopAndEachFromTheLeft) {
  document.reset({{750, 975, 1}, {480, 10095, 2}, {480, 495, 3}, {750, 495, 4}});
  orderForReading(document, stack);
  EXPECT_TRUE(
      same(document.bricks(), {{480, 495, 3}, {480, 10095, 2}, {750, 495, 4}, {750, 975, 1}}));
  EXPECT_EQ(stack.count(), 1);
  orderForReading(document, stack);
  EXPECT_EQ(stack.count(), 1);
  stack.undo();
  EXPECT_EQ(document.bricks()[0].Left, 975);
}

// One stroke of the pen is one step to undo, and stays selected as a whole.
TEST_F(Editing, TheBricksOfOneStrokeMergeIntoOneAddition) {
  for (int i = 0; i < 3; ++i)
    addBricks(document, stack, {{3000, 1000.0f + 480 * i, 1}}, "Tekenen", 4);
  EXPECT_EQ(stack.count(), 1);
  EXPECT_EQ(document.selection(), (std::vector<std::size_t>{5, 6, 7}));
  addBricks(document, stack, {{4000, 1000, 1}}, "Tekenen", 5);
  EXPECT_EQ(stack.count(), 2);
  stack.undo();
  stack.undo();
  EXPECT_TRUE(same(document.bricks(), row(5)));
}

}  // namespace
}  // namespace korvelin::editor
