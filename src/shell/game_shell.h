// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cli/options.h"
#include "cli/system_file_clock.h"
#include "game/frm_morvane.h"
#include "replay/input_recorder.h"
#include "replay/replay_feed.h"
#include "shell/clock.h"
#include "shell/key_relay.h"
#include "shell/keyboard_presence.h"
#include "shell/main_window.h"
#include "shell/message_dialog.h"
#include "shell/pace_report.h"
#include "shell/pass_scheduler.h"
#include "sound/sound_channel.h"

namespace korvelin {

// The game on the desktop: the platform the core asks things of, the owner of the main window
// and of the pacing, and the opener of the intro, info and farewell windows.
class GameShell : public QObject, public Platform {
  Q_OBJECT

 public:
  using EndProgram = std::function<void(int status)>;

  GameShell(const Options& options, std::filesystem::path programFolder, SoundChannel& sound,
            MessageDialog& dialog, const Clock& clock, EndProgram endProgram);
  ~GameShell() override;

  // Plays the replay's inputs instead of the player's; called before start().
  void replay(Replay replay);
  // Trying out one level: every level of the run has these bricks, and start() begins a game
  // at once, or the replay of one; called before start().
  void playOnlyLevel(LevelBricks bricks);
  // The program starts with the intro, which hands over to the main window; trying out one
  // level, it begins a game at once.
  void start();
  // Hands every input that reaches the game to `sink` as well, to be recorded.
  void recordTo(InputRecorder::Sink sink) { recorder_.sendTo(std::move(sink)); }

  frmMorvane& game() { return game_; }
  // Built once the intro is on screen, or sooner when asked for.
  MainWindow& mainWindow();
  PassScheduler& scheduler() { return scheduler_; }
  // Runs out a moment after the program lost the focus; it pauses the game if the focus has
  // not come back to one of the game's windows by then.
  QTimer& leavingCheck() { return leavingCheck_; }
  // The program gained or lost the focus.
  void applicationStateChanged(Qt::ApplicationState state);
  // A keyboard came to the desktop or the last one went away.
  void keyboardsChanged(bool present);

  float screenWidth() const override;
  std::string programFolder() const override;
  void playSound(const std::string& path) override;
  Answer showMessage(const Message& message) override;
  void window(WindowCommand command) override;
  std::int64_t fileTimeNow() const override { return fileClock_.fileTimeNow(); }

 private:
  void choose(MenuId id);
  void keyToGame(bool down, std::int16_t code);
  void afterInput();
  Answer askPlayer(const Message& message);
  void feedReplay();
  void afterPass(std::int64_t dueNs);
  void openIntro();
  void openInfo();
  void openFarewell();
  void keep(QWidget* window);
  // Shows the main window; `maximise` also when it is visible.
  void showMain(bool maximise);
  void buildMain();
  void prepareAfterIntro();
  void mayBeLeaving();
  bool mayPauseForLeaving() const;
  void pauseWhileAway();
  void cameBack();
  void showOwedPauseBox();
  void standStill();
  void goOn();

  std::filesystem::path programFolder_;
  SoundChannel& sound_;
  MessageDialog& dialog_;
  const Clock& clock_;
  SystemFileClock fileClock_;
  EndProgram endProgram_;
  Morvane module_;
  frmMorvane game_;
  InputRecorder recorder_;
  std::optional<ReplayFeed> replayFeed_;
  bool replayStarted_ = false;
  bool playingOneLevel_ = false;
  PassScheduler scheduler_;
  std::unique_ptr<MainWindow> main_;
  KeyRelay keys_;
  bool keyGraceGiven_ = false;
  std::unique_ptr<PaceReport> report_;
  // The intros, info windows and farewell open: each closes itself, or goes with the shell,
  // so that a program ended before they close leaves nothing of them behind.
  std::vector<QPointer<QWidget>> windows_;
  Qt::ApplicationState applicationState_ = Qt::ApplicationActive;
  QTimer leavingCheck_;
  std::unique_ptr<KeyboardPresence> keyboards_;
  bool keyboardPresent_ = true;
  // The pace stands still because the player may have gone to another program.
  bool standingWhileAway_ = false;
  // The game is pausing because the player left: its box waits for the player's return.
  bool pausingForLeaving_ = false;
  std::optional<Message> pauseBoxOwed_;
};

}  // namespace korvelin
