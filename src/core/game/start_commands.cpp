// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/frm_morvane.h"
#include "game/playfield.h"

namespace korvelin {

void frmMorvane::Start() {
  module_.ChosenSeries = 1;
  beginGame(Pacer::kStartStep);
}

void frmMorvane::Restart() {
  // Reloading the window brings back its design state; the fields keep their values.
  window = MainWindowDesign{};
  backdropChanged();
  menuChanged();
  // The reload would show medium sizes and marks; the kept difficulty decides instead.
  ChooseDifficulty(state.Difficulty);
  beginGame(Pacer::kRestartStep);
}

void frmMorvane::Series(std::int16_t n) {
  module_.ChosenSeries = n;
  Restart();
}

void frmMorvane::beginGame(double step) {
  window.menu[MenuId::mnuStart].Enabled = false;
  window.menu[MenuId::mnuOpnieuw].Enabled = true;
  menuChanged();

  state.Score = 0;
  state.StopFlag = false;
  state.Pauzeren = false;
  state.Lives = 4;
  state.Level = 1;
  state.Series = module_.ChosenSeries;
  window.menu.checkOnly(kSeriesItems, seriesItem(state.Series));
  state.AppPath = platform_.programFolder();
  state.BallHeld = true;
  // Covering the screen is left out: the main window is maximised and stays so.
  window.imgPaletje.Left = kPaddleHome;
  state.NextBox = 1;
  backdropChanged();
  LadenNiveaus(1);
  state.StepX = kStartStepX;
  state.StepY = kStartStepY;
  platform_.window(WindowCommand::ShowMain);

  RunPacingLoop(step);
}

void frmMorvane::RunPacingLoop(double step) {
  pacer_.start(step);
}

}  // namespace korvelin
