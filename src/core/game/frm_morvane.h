// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/design_state.h"
#include "game/game_state.h"
#include "game/pacer.h"
#include "game/platform.h"
#include "levels/level_cache.h"
#include "sound/sound.h"

namespace korvelin {

// The bricks of a level file read once, shared by whoever plays them.
using LevelBricks = std::shared_ptr<const std::vector<BrickRecord>>;

// Which of the ball's steps a brick hit turns back: `right` StepX, `up` StepY.
enum class HitSide { right, up };

// The game's main window `frmMorvane` ("form Morvane"), without a toolkit: the owner of the
// game state and the playfield, and every operation on them. The front end feeds it keys, menu
// commands and counts, and draws `window` after each. Its rules are in the rules folder: one
// pass, the bricks, the paddle, lost balls and levels, and the level loader.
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
  // has these bricks, read once from the level's file, so that a recording of the game can name
  // exactly what was played.
  void playOnlyLevel(LevelBricks bricks) { onlyLevel_ = std::move(bricks); }
  // Counts of changes, for a view to redraw only when they move: the backdrop is everything
  // drawn behind the ball and the paddle (bricks, labels, life icons, the line); the menu is
  // its captions, check marks and enabled states.
  std::uint64_t backdropChanges() const { return backdropChanges_; }
  std::uint64_t menuChanges() const { return menuChanges_; }

  // Commands that begin a game: "Begin met het spel !" (a pass every 100,000 counts),
  // "Opnieuw spelen" (the window reset, a pass every 1,000,000 counts) and "Reeks n" (series n,
  // then Restart).
  void Start();
  void Restart();
  void Series(std::int16_t n);

  // Settings, help and stop: a difficulty item; the paddle width and ball size of the
  // difficulty; "Snelheid aanpassen" (asks, then disables itself); "Uitleg bij het spel";
  // "Stoppen" (the end sound, "bye bye", the farewell window).
  void ChooseDifficulty(std::int16_t chosen);
  void ApplyDifficulty();
  void AskSpeed();
  void ShowHelp();
  void Stop();

  // One pass of the game: the ball's step with its bounces, brick hits, lost ball and cleared
  // level; then the paddle's step by the arrow held.
  void GameTick();
  void MovePaddle();

  // The brick hit (`hos`): brick `boxindex` is knocked out, scores, and turns the ball back.
  void hos(HitSide Side, std::int16_t boxindex);
  // "Erase all" (AllesWissen): removes every brick and puts the ball back on the paddle.
  void AllesWissen();
  // Plays the end sound; a game over goes on showing the playfield until a new game begins.
  void GameOver();
  // "Load levels" (LadenNiveaus): adds the bricks of level `num` of the series from its file.
  void LadenNiveaus(std::int16_t num);
  // Asks for one of the five sound effects from the program folder's Geluid.
  void sound(Sound effect);

 private:
  void beginGame(double step);
  // The pacing loop of a game: Start's step is 0.001, Restart's 0.0001. It does not hold the
  // caller: from here on the counts a front end hands to deliverCounts() add the step to the
  // accumulator, and a pass runs each time it reaches 100, until Stop.
  void RunPacingLoop(double step);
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
  std::string levelFile(std::int16_t num) const;

  void backdropChanged() { ++backdropChanges_; }
  void menuChanged() { ++menuChanges_; }

  Platform& platform_;
  Morvane& module_;
  Pacer pacer_;
  std::uint64_t passes_ = 0;
  LevelBricks onlyLevel_;  // empty: each level from its own file
  LevelCache levels_;
  std::uint64_t backdropChanges_ = 0;
  std::uint64_t menuChanges_ = 0;
};

}  // namespace korvelin
