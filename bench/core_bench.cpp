// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/frm_morvane.h"
#include "replay/scripted_platform.h"

namespace korvelin {
namespace {

// A game whose level 1 holds `bricks` bricks, laid in rows left of x 10000 and overlapping
// once the rows are full, so the ball bouncing up and down at the right never clears it.
class BenchGame {
 public:
  explicit BenchGame(int bricks)
      : folder_(std::filesystem::temp_directory_path() /
                ("korvelin-bench-" + std::to_string(bricks))),
        platform_(folder_.string()),
        frm_(std::make_unique<frmMorvane>(platform_, module_)) {
    std::filesystem::create_directories(folder_ / "Data");
    std::ofstream level(folder_ / "Data" / "morvLevel11", std::ios::binary);
    for (int i = 0; i < bricks; ++i) {
      level << 480 + (i / 20 % 20) * 225 << ',' << 480 + (i % 20) * 450 << ',' << i % 4 + 1
            << "\r\n";
    }
    level.close();
    frm_->Start();
    // 100 twips right of the ball: the paddle sends it straight back up.
    frm_->window.imgPaletje.Left = 10200;
    frm_->state.BallHeld = false;
    frm_->window.imgBalletje.Left = 11000;
    frm_->window.imgBalletje.Top = 3000;
    frm_->state.StepX = 0;
  }
  ~BenchGame() { std::filesystem::remove_all(folder_); }

  frmMorvane& frm() { return *frm_; }

 private:
  std::filesystem::path folder_;
  ScriptedPlatform platform_;
  Morvane module_;
  std::unique_ptr<frmMorvane> frm_;
};

void BM_Pass(benchmark::State& state) {
  BenchGame game(static_cast<int>(state.range(0)));
  frmMorvane& frm = game.frm();
  for (auto _ : state) {
    frm.GameTick();
    frm.MovePaddle();
  }
  if (frm.state.NextBox != state.range(0) + 1 || frm.state.Lives != 4) {
    state.SkipWithError("the benchmark's game did not stay in flight");
  }
}
BENCHMARK(BM_Pass)->Arg(100)->Arg(1000)->Arg(32766);

void BM_LoadLevel(benchmark::State& state) {
  BenchGame game(32766);
  frmMorvane& frm = game.frm();
  for (auto _ : state) {
    frm.AllesWissen();
    frm.LadenNiveaus(1);
  }
  if (frm.state.NextBox != 32767)
    state.SkipWithError("the level did not load whole");
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvelin

BENCHMARK_MAIN();
