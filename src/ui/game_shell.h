// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "game/game_state.h"
#include "replay/input_recorder.h"
#include "replay/replay_feed.h"
#include "sound/sound_channel.h"
#include "ui/clock.h"
#include "ui/key_relay.h"
#include "ui/main_window.h"
#include "ui/message_dialog.h"
#include "ui/options.h"
#include "ui/pace_report.h"
#include "ui/pass_scheduler.h"

namespace korvelin {

// The game on the desktop: the platform the core asks things of, the owner of the main window
// and of the pacing, and the opener of the intro, info and farewell windows.
class GameShell : public QObject, public Platform {
  Q_OBJECT

 public:
  using EndProgram = std::function<void(int status)>;

  GameShell(const Options& options, const QString& programFolder, SoundChannel& sound,
            MessageDialog& dialog, const Clock& clock, EndProgram endProgram);
  ~GameShell() override;

  // Plays the replay's inputs instead of the player's; called before start().
  void replay(Replay replay);
  // The program starts with the intro, which hands over to the main window.
  void start();
  // Every input that reached the game so far.
  Replay recording() const { return recorder_.replay(); }

  frmMorvane& game() { return game_; }
  // Built once the intro is on screen, or sooner when asked for.
  MainWindow& mainWindow();
  PassScheduler& scheduler() { return scheduler_; }

  float screenWidth() const override;
  std::string programFolder() const override;
  void playSound(const std::string& path) override;
  Answer showMessage(const Message& message) override;
  void window(WindowCommand command) override;

 private:
  void choose(MenuId id);
  void keyToGame(bool down, std::int16_t code);
  void afterInput();
  Answer askPlayer(const Message& message);
  void feedReplay();
  void afterPass();
  void openIntro();
  void openInfo();
  void openFarewell();
  void showMain();
  void buildMain();
  void prepareAfterIntro();
  void pauseWhileAway();

  QString programFolder_;
  SoundChannel& sound_;
  MessageDialog& dialog_;
  const Clock& clock_;
  EndProgram endProgram_;
  Morvane module_;
  frmMorvane game_;
  InputRecorder recorder_;
  std::optional<ReplayFeed> replayFeed_;
  bool replayAnswer_ = false;  // the recorded answer to the box the replay opens
  bool replayStarted_ = false;
  PassScheduler scheduler_;
  std::unique_ptr<MainWindow> main_;
  KeyRelay keys_;
  bool keyGraceGiven_ = false;
  std::unique_ptr<PaceReport> report_;
  Qt::ApplicationState applicationState_ = Qt::ApplicationActive;
};

}  // namespace korvelin
