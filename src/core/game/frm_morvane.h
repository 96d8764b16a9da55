// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>

#include "game/design_state.h"
#include "game/game_state.h"
#include "game/pacer.h"
#include "game/platform.h"
#include "sound/sound.h"

namespace korvelin {

enum class HitSide { right, up };

// The main window: owner of the game state and the playfield, and every operation on them.
// The front end feeds it keys, menu commands and counts, and draws `window` after each.
class frmMorvane {
 public:
  frmMorvane(Platform& platform, Morvane& module);

  GameState state;
  MainWindowDesign window;

  // Front end entry points.
  void menu(MenuId id);
  void keyDown(std::int16_t KeyCode);
  void keyUp(std::int16_t KeyCode);
  // Delivers counts to the pacer and runs every pass that falls due; returns the passes run.
  std::uint64_t deliverCounts(std::uint64_t counts);
  const Pacer& pacer() const { return pacer_; }
  std::uint64_t passesRun() const { return passes_; }
  // For trying out one level: every level loaded from now on, whatever its series and number,
  // is read from `file`.
  void playOnlyLevel(std::filesystem::path file) { onlyLevel_ = std::move(file); }
  // Counts of changes, for a view to redraw only when they move: the backdrop is everything
  // drawn behind the ball and the paddle (bricks, labels, life icons, the line); the menu is
  // its captions, check marks and enabled states.
  std::uint64_t backdropChanges() const { return backdropChanges_; }
  std::uint64_t menuChanges() const { return menuChanges_; }

  // Commands that begin a game.
  void Start();
  void Restart();
  void Series(std::int16_t n);

  // Settings, help and stop.
  void ChooseDifficulty(std::int16_t chosen);
  void ApplyDifficulty();
  void AskSpeed();
  void ShowHelp();
  void Stop();

  // One pass of the game.
  void GameTick();
  void MovePaddle();

  void hos(HitSide Side, std::int16_t boxindex);
  void AllesWissen();
  void GameOver();
  void LadenNiveaus(std::int16_t num);
  void sound(Sound effect);

 private:
  void beginGame(double step);
  void runPass();

  void placeHeldBall();
  void bounceOffWalls();
  void bounceOffPaddle();
  void passBricks();
  bool ballLost();
  bool levelCleared();
  void moveBall();
  void putBallOnPaddle();
  void showChances();
  std::filesystem::path levelFile(std::int16_t num) const;

  void backdropChanged() { ++backdropChanges_; }
  void menuChanged() { ++menuChanges_; }

  Platform& platform_;
  Morvane& module_;
  Pacer pacer_;
  std::uint64_t passes_ = 0;
  std::filesystem::path onlyLevel_;  // empty: each level from its own file
  std::uint64_t backdropChanges_ = 0;
  std::uint64_t menuChanges_ = 0;
};

}  // namespace korvelin
