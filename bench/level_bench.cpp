// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor checks, saves and opens levels of up to 32,766 bricks; each of these must
// stay well under 200 ms for a level author never to wait.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <vector>

#include "levels/level_limits.h"
#include "levels/level_problems.h"
#include "levels/level_writer.h"

namespace korvelin {
namespace {

enum Layout { kTiled, kPiled };

// Tiled: side by side in rows, none overlapping, most beyond the ball's reach. Piled: thrown
// at random on a small patch, so nearly every brick overlaps others.
std::vector<BrickRecord> fullLevel(Layout layout) {
  std::vector<BrickRecord> bricks;
  std::mt19937 random(1);
  std::uniform_real_distribution<float> left(0, 3000), top(0, 1500);
  for (std::size_t i = 0; i < kMaxLevelBricks; ++i) {
    if (layout == kTiled) {
      bricks.push_back({static_cast<float>(i / 180 * 225), static_cast<float>(i % 180 * 450),
                        static_cast<double>(i % 4 + 1)});
    } else {
      bricks.push_back({top(random), left(random), static_cast<double>(i % 4 + 1)});
    }
  }
  return bricks;
}

void BM_CheckBricks(benchmark::State& state) {
  const std::vector<BrickRecord> bricks = fullLevel(static_cast<Layout>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(checkBricks(bricks));
}
BENCHMARK(BM_CheckBricks)
    ->ArgName("piled")
    ->Arg(kTiled)
    ->Arg(kPiled)
    ->Unit(benchmark::kMillisecond);

void BM_FormatLevel(benchmark::State& state) {
  const std::vector<BrickRecord> bricks = fullLevel(static_cast<Layout>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(formatLevel(bricks));
}
BENCHMARK(BM_FormatLevel)
    ->ArgName("piled")
    ->Arg(kTiled)
    ->Arg(kPiled)
    ->Unit(benchmark::kMillisecond);

// Opening as the editor does: read the text, then check what was read.
void BM_ReadAndCheckLevel(benchmark::State& state) {
  const std::string text = formatLevel(fullLevel(static_cast<Layout>(state.range(0))));
  for (auto _ : state) {
    std::istringstream in(text);
    const LevelRead read = readLevel(in, kMaxLevelBricks + 1);
    benchmark::DoNotOptimize(checkLevelRead(read));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndCheckLevel)
    ->ArgName("piled")
    ->Arg(kTiled)
    ->Arg(kPiled)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvelin

BENCHMARK_MAIN();
