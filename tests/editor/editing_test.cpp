// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUndoStack>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "editor/edit_commands.h"
#include "editor/edit_operations.h"
#include "editor/level_document.h"
#include "editor/level_storage.h"
#include "levels/level_writer.h"

namespace korvelin::editor {
namespace {

// Bricks compared bit for bit: a round trip must not even change a float's last digit.
bool same(const std::vector<BrickRecord>& a, const std::vector<BrickRecord>& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // memcmp tells 0 from -0 and accepts a NaN with the same bits, which == would not. Going field
    // by field leaves out any padding; the sizes must follow the field types.
    if (std::memcmp(&a[i].Top, &b[i].Top, sizeof(float)) != 0 ||
        std::memcmp(&a[i].Left, &b[i].Left, sizeof(float)) != 0 ||
        std::memcmp(&a[i].code, &b[i].code, sizeof(double)) != 0) {
      return false;
    }
  }
  return true;
}

// Left runs 500, 980, 1460 and so on, and the codes 1, 2, 3, 4, 1. No two bricks share a Left, so
// a misplaced one shows in same().
std::vector<BrickRecord> row(int count) {
  std::vector<BrickRecord> bricks;
  for (int i = 0; i < count; ++i) bricks.push_back({600, 500.0f + 480 * i, 1.0 + i % 4});
  return bricks;
}

// Binary mode keeps CR LF as written; a file that cannot be opened gives an empty string, not an
// error.
std::string fileText(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class Editing : public ::testing::Test {
 public:
  void SetUp() override { document.reset(row(5)); }
  std::vector<std::size_t> selectOnly(std::vector<std::size_t> indices) {
    document.select(indices, false);
    return indices;
  }

  // Declared before the stack and so destroyed after it: the commands on the stack are built with
  // this document.
  LevelDocument document;
  QUndoStack stack;
};

// Undo must put every brick back where it stood in the file: its place is its place in the
// brick pass. Each edit is undone and redone, and the list compared at each step.
TEST_F(Editing, EveryEditUndoesAndRedoesToTheSameList) {
  struct Case {
    const char* name;
    std::function<void(Editing&)> edit;
  };
  const Case cases[] = {
      {"delete from the middle",
       [](Editing& t) {
         // Two bricks that are not neighbours, so undo has to put them back in two separate
         // places.
         t.selectOnly({1, 3});
         deleteSelection(t.document, t.stack);
       }},
      {"nudge",
       [](Editing& t) {
         t.selectOnly({0, 4});
         nudgeSelection(t.document, t.stack, 15, -75);
       }},
      {"recolour",
       [](Editing& t) {
         t.selectOnly({2});
         recolourSelection(t.document, t.stack, 4);
       }},
      {"duplicate",
       [](Editing& t) {
         t.selectOnly({1, 2});
         pasteBricks(t.document, t.stack, selectedBricks(t.document), "Dupliceren");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    document.reset(row(5));
    // Commands from the case before belong to a list that has just been replaced, so they are
    // dropped before the next edit.
    stack.clear();
    const std::vector<BrickRecord> before = document.bricks();
    c.edit(*this);
    const std::vector<BrickRecord> after = document.bricks();
    // An edit that did nothing would pass both comparisons below, so a change is demanded first.
    EXPECT_FALSE(same(before, after));
    stack.undo();
    EXPECT_TRUE(same(before, document.bricks()));
    stack.redo();
    EXPECT_TRUE(same(after, document.bricks()));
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

TEST_F(Editing, NewAndPastedBricksGoAtTheEndSelected) {
  const std::vector<BrickRecord> before = document.bricks();
  // push runs the command at once and the stack owns it from then on. Five bricks are there, so
  // this one gets index 5 and the pasted pair 6 and 7.
  stack.push(new AddBricks(document, {{3000, 3000, 2}}, "Blokje neerzetten"));
  // A paste from another level lands where it was copied.
  pasteBricks(document, stack, {{4000, 100, 3}, {4000, 600, 4}}, "Plakken");
  ASSERT_EQ(document.size(), 8u);
  EXPECT_TRUE(same({document.bricks().begin(), document.bricks().begin() + 5}, before));
  EXPECT_EQ(document.bricks()[5].Top, 3000);
  EXPECT_EQ(document.bricks()[6].Left, 100);
  // What was added last is the selection, ready to be moved.
  EXPECT_EQ(document.selection(), (std::vector<std::size_t>{6, 7}));
}

TEST_F(Editing, APasteOntoItsOwnBricksIsShiftedUntilItCoversNone) {
  selectOnly({0});
  const BrickRecord original = document.bricks()[0];
  pasteBricks(document, stack, selectedBricks(document), "Plakken");
  // The original Top of 600 is taken, and 825 by the first copy, so this one goes on to 1050.
  pasteBricks(document, stack, {original}, "Plakken");
  ASSERT_EQ(document.size(), 7u);
  EXPECT_EQ(document.bricks()[5].Top, original.Top + 225);
  EXPECT_EQ(document.bricks()[6].Top, original.Top + 450);
  // Far out, a shift no longer changes a float; the paste must still end.
  document.reset({{1e30f, 1e30f, 1}});
  // Floats near 1e30 lie about 7.6e22 apart, so adding 225 gives the same number again; the brick
  // is still added, on top of the other.
  pasteBricks(document, stack, {{1e30f, 1e30f, 1}}, "Plakken");
  EXPECT_EQ(document.size(), 2u);
}

// A drag pushes a move for every mouse step; one undo takes the whole drag back.
TEST_F(Editing, TheStepsOfOneDragMergeIntoOneUndo) {
  const std::vector<BrickRecord> before = document.bricks();
  const std::vector<std::size_t> moving = selectOnly({1, 2});
  for (float step = 1; step <= 5; ++step) {
    // Places are counted from the start of the drag, not from the last step, so the merged move
    // ends 50 lower and not 10+20+30+40+50. The shared 7 marks the steps as one drag.
    stack.push(new MoveBricks(
        document, moving,
        {{before[1].Top + 10 * step, before[1].Left}, {before[2].Top + 10 * step, before[2].Left}},
        7));
  }
  EXPECT_EQ(stack.count(), 1);
  EXPECT_EQ(document.bricks()[1].Top, before[1].Top + 50);
  // A separate drag is a separate step.
  stack.push(new MoveBricks(document, moving, {{0, 0}, {0, 0}}, 8));
  EXPECT_EQ(stack.count(), 2);
  // The first undo takes back drag 8, to where drag 7 ended; the second takes back all of drag 7.
  stack.undo();
  stack.undo();
  EXPECT_TRUE(same(document.bricks(), before));
}

TEST(LevelFiles, SavingWritesTheGameFormatAndReadsBackBitForBit) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Data/morvLevel11");
  // 0.1f and 3e-5f have no exact binary form, so too few printed digits would change their bits on
  // reading.
  const std::vector<BrickRecord> bricks = {
      {600, 495, 1}, {1234.5f, 0.1f, 2}, {-15, 11550, 99}, {6000, 3e-5f, -1}, {8775, 4, 0.5}};
  // Data has not been made in the temporary folder, so this also needs saveLevel to create it. An
  // empty string means success.
  ASSERT_EQ(saveLevel(path, bricks), "");
  const std::string text = fileText(path);
  EXPECT_EQ(text, formatLevel(bricks));
  EXPECT_EQ(text.substr(0, 11), "600,495,1\r\n");

  const OpenedLevel opened = openLevel(path);
  EXPECT_TRUE(same(opened.bricks, bricks));
  EXPECT_TRUE(opened.message.isEmpty());
  ASSERT_EQ(saveLevel(path, opened.bricks), "");
  EXPECT_EQ(fileText(path), text);
}

TEST(LevelFiles, EditedLevelKeepsUntouchedBricksInTheirLines) {
  QTemporaryDir folder;
  const QString path = folder.filePath("morvLevel21");
  ASSERT_EQ(saveLevel(path, row(4)), "");
  LevelDocument document;
  QUndoStack stack;
  document.reset(openLevel(path).bricks);
  const std::size_t second[] = {1};
  document.select(second, false);
  deleteSelection(document, stack);
  stack.push(new AddBricks(document, {{3000, 3000, 3}}, "Blokje neerzetten"));
  ASSERT_EQ(saveLevel(path, document.bricks()), "");
  std::vector<BrickRecord> expected = row(4);
  // Left over are the bricks at Left 500, 1460 and 1940 in that order; the new one follows them.
  expected.erase(expected.begin() + 1);
  expected.push_back({3000, 3000, 3});
  EXPECT_TRUE(same(openLevel(path).bricks, expected));
}

}  // namespace
}  // namespace korvelin::editor
