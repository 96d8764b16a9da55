// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's window with a level as full as a level can be: opening it, one frame of a
// drag of every brick, the undo of that drag, a zoom and a mirror of every brick, and the undo
// history's memory after 2,000 nudges of a level of 40,000 bricks. Runs the real window
// offscreen; editor_model_bench measures reading, saving and checking the level alone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "editor/editor_window.h"
#include "full_level.h"

namespace korvelin::editor {
namespace {

class Silent : public AuthorDialogs {
 public:
  UnsavedChoice askToSave(const QString&) override { return UnsavedChoice::Discard; }
  DiskChoice askBeforeOverwriting(const QString&) override { return DiskChoice::Overwrite; }
  bool askToReload(const QString&, bool) override { return false; }
  RecoverChoice askToRecover(const QString&, const QStringList&) override {
    return RecoverChoice::Later;
  }
  bool askToOverwriteSet(const QString&) override { return false; }
  QString chooseFolder(const QString&, const QString&, bool) override { return {}; }
  void tell(const QString&) override {}
};

// The window on the full level with every brick selected.
struct Window {
  Window() : window(level().folder.path(), QString(), &silent, level().folder.filePath("herstel")) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
      std::abort();
    window.document().selectAll();
    canvas().repaint();
    grip = pixel(150 + 100, 300 + 100);
  }
  LevelCanvas& canvas() { return window.canvas(); }
  QPoint pixel(double left, double top) { return canvas().scale().point(left, top).toPoint(); }
  void trigger(const char* action) { window.findChild<QAction*>(action)->trigger(); }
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
  Window shown;
  for (auto _ : state) {
    shown.window.openFolder(level().folder.path());
    shown.canvas().repaint();
  }
}
BENCHMARK(BM_OpenFullLevelInWindow)->Unit(benchmark::kMillisecond);

// One frame of the drag: the mouse moves, the bricks follow, the canvas is drawn.
void BM_DragFrameFullLevel(benchmark::State& state) {
  Window shown;
  shown.press();
  int step = 0;
  for (auto _ : state) {
    ++step;
    QTest::mouseMove(&shown.canvas(), shown.grip + QPoint(20 + step % 40, 20 + step % 30));
    shown.canvas().repaint();
  }
  shown.release(shown.grip + QPoint(30, 30));
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragFrameFullLevel)->Unit(benchmark::kMillisecond);

// Taking hold of every brick: their layer is drawn once.
void BM_DragStartFullLevel(benchmark::State& state) {
  Window shown;
  for (auto _ : state) {
    shown.press();
    state.PauseTiming();
    shown.release(shown.grip + QPoint(10, 10));
    shown.window.undoStack().undo();
    shown.canvas().repaint();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DragStartFullLevel)->Unit(benchmark::kMillisecond);

// Choosing every brick draws both layers anew, once.
void BM_SelectAllFullLevel(benchmark::State& state) {
  Window shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown.window.document().clearSelection();
    shown.canvas().repaint();
    state.ResumeTiming();
    shown.window.document().selectAll();
    shown.canvas().repaint();
  }
}
BENCHMARK(BM_SelectAllFullLevel)->Unit(benchmark::kMillisecond);

// Undoing a whole drag, up to the canvas drawn again.
void BM_UndoDragFullLevel(benchmark::State& state) {
  Window shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown.press();
    QTest::mouseMove(&shown.canvas(), shown.grip + QPoint(60, 40));
    shown.release(shown.grip + QPoint(60, 40));
    shown.canvas().repaint();
    state.ResumeTiming();
    shown.window.undoStack().undo();
    shown.canvas().repaint();
  }
}
BENCHMARK(BM_UndoDragFullLevel)->Unit(benchmark::kMillisecond);

// Zooming out, so that every brick is drawn again smaller, and back to the whole field.
void BM_ZoomFullLevel(benchmark::State& state) {
  Window shown;
  bool out = false;
  for (auto _ : state) {
    out = !out;
    shown.trigger(out ? "uitzoomen" : "passend");
    shown.canvas().repaint();
  }
}
BENCHMARK(BM_ZoomFullLevel)->Unit(benchmark::kMillisecond);

// Mirroring every brick about the field's middle, up to the canvas drawn again.
void BM_MirrorFullLevel(benchmark::State& state) {
  Window shown;
  for (auto _ : state) {
    shown.trigger("spiegelLinksRechtsVeld");
    shown.canvas().repaint();
  }
}
BENCHMARK(BM_MirrorFullLevel)->Unit(benchmark::kMillisecond);

std::size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// What the undo history holds after 2,000 nudges of every brick of a 40,000-brick level: every
// nudge an undo step, as an author's arrow key presses make them.
void BM_UndoMemoryOf2000Nudges(benchmark::State& state) {
  Window shown;
  shown.window.chooseLevel(1, 2);
  shown.window.document().selectAll();
  shown.canvas().repaint();
  const std::size_t before = heapInUse();
  for (auto _ : state) {
    for (int nudge = 0; nudge < 2000; ++nudge)
      shown.trigger(nudge % 2 ? "schuif_links" : "schuif_rechts");
  }
  shown.canvas().repaint();
  state.counters["bricks"] = static_cast<double>(shown.window.document().size());
  state.counters["undo_steps"] = shown.window.undoStack().count();
  state.counters["added_MB"] = (static_cast<double>(heapInUse()) - before) / (1024 * 1024);
}
BENCHMARK(BM_UndoMemoryOf2000Nudges)->Unit(benchmark::kMillisecond)->Iterations(1);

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
