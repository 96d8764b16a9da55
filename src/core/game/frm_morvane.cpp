// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/frm_morvane.h"

namespace korvelin {

// Routes menu choices to the game's operations and turns counts into passes. The constructor keeps
// references to the platform and the module, so both must outlive the window. deliverCounts feeds
// the pacer and calls runPass each time a pass falls due.
frmMorvane::frmMorvane(Platform& platform, Morvane& module)
    : platform_(platform), module_(module), levels_(platform) {
  // Known from the start, so that even a Stop before the first game finds its end sound.
  state.AppPath = platform_.programFolder();
}

void frmMorvane::menu(MenuId id) {
  switch (id) {
    case MenuId::mnuStart:
      return Start();
    case MenuId::mnuOpnieuw:
      return Restart();
    case MenuId::mnuReeks1:
      return Series(1);
    case MenuId::mnuReeks2:
      return Series(2);
    case MenuId::mnuReeks3:
      return Series(3);
    case MenuId::mnuEasy:
      return ChooseDifficulty(kEasy);
    case MenuId::mnuMedium:
      return ChooseDifficulty(kMedium);
    case MenuId::mnuHard:
      return ChooseDifficulty(kHard);
    case MenuId::mnuSnelheid:
      return AskSpeed();
    case MenuId::mnuHelp:
      return ShowHelp();
    case MenuId::mnuIntro:
      return platform_.window(WindowCommand::OpenIntro);
    case MenuId::mnuInfo:
      platform_.window(WindowCommand::OpenInfo);
      return platform_.window(WindowCommand::HideMain);
    case MenuId::mnuStoppen:
      return Stop();
    default:
      return;  // submenus and separators do nothing
  }
}

std::uint64_t frmMorvane::deliverCounts(std::uint64_t counts) {
  std::uint64_t passes = 0;
  // The pacer is asked again after each pass, so one that stops it ends the loop and the counts
  // left are dropped. If a pass takes 100 counts, 250 run two passes and the last 50 wait in the
  // pacer.
  while (counts > 0 && pacer_.running()) {
    std::uint64_t taken = 0;
    const bool due = pacer_.feed(counts, taken);
    counts -= taken;
    if (due) {
      runPass();
      ++passes;
    }
  }
  return passes;
}

void frmMorvane::runPass() {
  GameTick();
  MovePaddle();
  // Raised after both steps, so passesRun() does not yet include a pass still under way.
  ++passes_;
}

void frmMorvane::sound(Sound effect) {
  platform_.playSound(soundPath(state.AppPath, effect));
}

}  // namespace korvelin
