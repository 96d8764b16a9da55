// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/frm_morvane.h"
#include "game/messages.h"
#include "game/playfield.h"

namespace korvelin {

// Carries out the settings and stop commands of the window: ChooseDifficulty stores the choice
// first, since ApplyDifficulty and the menu mark both work from state.Difficulty, while AskSpeed,
// ShowHelp and Stop pass their messages and window commands to the platform.
void frmMorvane::ChooseDifficulty(std::int16_t chosen) {
  state.Difficulty = chosen;
  ApplyDifficulty();
  window.menu.checkOnly(kDifficultyItems, difficultyItem(state.Difficulty));
  menuChanged();
}

void frmMorvane::ApplyDifficulty() {
  // A difficulty outside the table makes at() throw; a negative one does too, as the cast turns it
  // into a huge index.
  const DifficultySizes& sizes = kDifficultySizes.at(static_cast<std::size_t>(state.Difficulty));
  window.imgPaletje.Width = sizes.paddleWidth;
  window.imgBalletje.Width = sizes.ballSize;
  window.imgBalletje.Height = sizes.ballSize;
}

void frmMorvane::AskSpeed() {
  if (platform_.showMessage(speedMessage()) == Answer::Yes) {
    window.menu[MenuId::mnuSnelheid].Enabled = false;
    menuChanged();
  }
}

void frmMorvane::ShowHelp() {
  platform_.showMessage(helpMessage());
}

void frmMorvane::Stop() {
  GameOver();
  state.StopFlag = true;
  pacer_.stop();
  window.lblEinde.Visible = true;
  backdropChanged();
  platform_.window(WindowCommand::OpenFarewell);
  platform_.window(WindowCommand::CloseMain);
}

}  // namespace korvelin
