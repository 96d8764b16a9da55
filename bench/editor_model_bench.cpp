// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's model with a level as full as a level can be: reading, saving and checking
// it, without a window.
#include <benchmark/benchmark.h>

#include "editor_model/level_storage.h"
#include "full_level.h"
#include "levels/level_problems.h"

namespace korvelin::editor {
namespace {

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

}  // namespace
}  // namespace korvelin::editor

BENCHMARK_MAIN();
