// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor with a level as full as a level can be: opening, saving, one frame of a
// drag of every brick, and the undo of that drag. Runs the real window offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "editor/editor_window.h"
#include "editor/level_storage.h"
#include "levels/level_limits.h"
#include "levels/level_problems.h"

namespace korvelin::editor {
namespace {

class Silent : public AuthorDialogs {
 public:
  UnsavedChoice askToSave(const QString&) override { return UnsavedChoice::Discard; }
  DiskChoice askBeforeOverwriting(const QString&) override { return DiskChoice::Overwrite; }
  bool askToReload(const QString&, bool) override { return false; }
  bool askToRecover(const QString&) override { return false; }
  bool askToOverwriteSet(const QString&) override { return false; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  void tell(const QString&) override {}
};

// Bricks on the grid in rows over the reachable part of the screen, stacked once it is full.
std::vector<BrickRecord> fullLevel() {
  std::vector<BrickRecord> bricks;
  for (std::size_t i = 0; i < kMaxLevelBricks; ++i) {
    bricks.push_back({static_cast<float>(300 + (i / 24 % 24) * 225),
                      static_cast<float>(150 + (i % 24) * 480), static_cast<double>(i % 4 + 1)});
  }
  return bricks;
}

// Levels 1 and 2 of series 1 are both full.
struct FullLevel {
  FullLevel() {
    QDir(folder.path()).mkdir("Data");
    saveLevel(path(), fullLevel());
    saveLevel(folder.filePath("Data/morvLevel12"), fullLevel());
  }
  QString path() const { return folder.filePath("Data/morvLevel11"); }
  QTemporaryDir folder;
};

FullLevel& level() {
  static FullLevel level;
  return level;
}

void BM_OpenFullLevel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(openLevel(level().path()));
}
BENCHMARK(BM_OpenFullLevel)->Unit(benchmark::kMillisecond);

void BM_SaveFullLevel(benchmark::State& state) {
  const std::vector<BrickRecord> bricks = fullLevel();
  for (auto _ : state) benchmark::DoNotOptimize(saveLevel(level().path(), bricks));
}
BENCHMARK(BM_SaveFullLevel)->Unit(benchmark::kMillisecond);

void BM_CheckFullLevel(benchmark::State& state) {
  const std::vector<BrickRecord> bricks = fullLevel();
  for (auto _ : state) benchmark::DoNotOptimize(checkBricks(bricks));
}
BENCHMARK(BM_CheckFullLevel)->Unit(benchmark::kMillisecond);

// The window with every brick selected and held by the mouse.
struct Dragging {
  Dragging() : window(level().folder.path(), QString(), &silent) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
      std::abort();
    window.document().selectAll();
    canvas().repaint();
    grip = pixel(150 + 100, 300 + 100);
  }
  LevelCanvas& canvas() { return window.canvas(); }
  QPoint pixel(double left, double top) { return canvas().scale().point(left, top).toPoint(); }
  void press() {
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(&canvas(), grip + QPoint(10, 10));
    canvas().repaint();
  }
  void release(const QPoint& at) { QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, at); }

  Silent silent;
  EditorWindow window;
  QPoint grip;
};

// Opening as the author sees it: read, checked and drawn in the window.
void BM_OpenFullLevelInWindow(benchmark::State& state) {
  Dragging dragging;
  int level = 1;
  for (auto _ : state) {
    level = 3 - level;
    dragging.window.chooseLevel(1, level);
    dragging.canvas().repaint();
  }
}
BENCHMARK(BM_OpenFullLevelInWindow)->Unit(benchmark::kMillisecond);

// One frame of the drag: the mouse moves, the bricks follow, the canvas is drawn.
void BM_DragFrameFullLevel(benchmark::State& state) {
  Dragging dragging;
  dragging.press();
  int step = 0;
  for (auto _ : state) {
    ++step;
    QTest::mouseMove(&dragging.canvas(), dragging.grip + QPoint(20 + step % 40, 20 + step % 30));
    dragging.canvas().repaint();
  }
  dragging.release(dragging.grip + QPoint(30, 30));
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragFrameFullLevel)->Unit(benchmark::kMillisecond);

// Taking hold of every brick: their layer is drawn once.
void BM_DragStartFullLevel(benchmark::State& state) {
  Dragging dragging;
  for (auto _ : state) {
    dragging.press();
    state.PauseTiming();
    dragging.release(dragging.grip + QPoint(10, 10));
    dragging.window.undoStack().undo();
    dragging.canvas().repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DragStartFullLevel)->Unit(benchmark::kMillisecond);

// Choosing every brick draws both layers anew, once.
void BM_SelectAllFullLevel(benchmark::State& state) {
  Dragging dragging;
  for (auto _ : state) {
    state.PauseTiming();
    dragging.window.document().clearSelection();
    dragging.canvas().repaint();
    state.ResumeTiming();
    dragging.window.document().selectAll();
    dragging.canvas().repaint();
  }
}
BENCHMARK(BM_SelectAllFullLevel)->Unit(benchmark::kMillisecond);

// Undoing a whole drag, up to the canvas drawn again.
void BM_UndoDragFullLevel(benchmark::State& state) {
  Dragging dragging;
  for (auto _ : state) {
    state.PauseTiming();
    dragging.press();
    QTest::mouseMove(&dragging.canvas(), dragging.grip + QPoint(60, 40));
    dragging.release(dragging.grip + QPoint(60, 40));
    dragging.canvas().repaint();
    state.ResumeTiming();
    dragging.window.undoStack().undo();
    dragging.canvas().repaint();
  }
}
BENCHMARK(BM_UndoDragFullLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvelin::editor

int main(int argc, char** argv) {
  // Offscreen unless told otherwise; under an X server, QT_QPA_PLATFORM=xcb adds the copy to it.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
