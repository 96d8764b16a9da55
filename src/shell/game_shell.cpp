// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_shell.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <utility>

#include "game/playfield.h"
#include "render/pictures.h"
#include "shell/farewell_window.h"
#include "shell/frame_with_passes.h"
#include "shell/info_window.h"
#include "shell/intro_window.h"
#include "shell/window_placement.h"

namespace korvelin {

namespace {

// When one of the game's windows closes and another takes over, a window manager may take a
// while to hand it the focus: only a loss that lasts this long is leaving. The pace stands still
// meanwhile, so the game loses nothing to the wait.
constexpr int kLeavingSettleMs = 600;

// Opened by its own bytes, so that a folder name that is not UTF-8 still leads to the picture.
QImage readPicture(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0)
    return {};
  QFile file;
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return {};
  }
  QImageReader reader(&file);
  return reader.read();
}

}  // namespace

GameShell::GameShell(const Options& options, std::filesystem::path programFolder,
                     SoundChannel& sound, MessageDialog& dialog, const Clock& clock,
                     EndProgram endProgram)
    : programFolder_(std::move(programFolder)),
      sound_(sound),
      dialog_(dialog),
      clock_(clock),
      endProgram_(std::move(endProgram)),
      game_(*this, module_),
      recorder_(game_),
      scheduler_(game_, options.countsPerSecond, clock),
      keys_([this](bool down, std::int16_t code) { keyToGame(down, code); }) {
  if (options.reportPasses)
    report_ = std::make_unique<PaceReport>(game_, clock);
  scheduler_.setGate([this] {
    // A key let go just now may be an auto-repeat whose press is still on its way.
    if (keys_.waiting() && !keyGraceGiven_) {
      keyGraceGiven_ = true;
      return false;
    }
    keyGraceGiven_ = false;
    keys_.flush();
    return true;
  });
  connect(&scheduler_, &PassScheduler::passed, this, &GameShell::afterPass);
  leavingCheck_.setSingleShot(true);
  leavingCheck_.setInterval(kLeavingSettleMs);
  connect(&leavingCheck_, &QTimer::timeout, this, &GameShell::pauseWhileAway);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &GameShell::applicationStateChanged);
}

GameShell::~GameShell() {
  for (const QPointer<QWidget>& window : windows_) delete window;
}

MainWindow& GameShell::mainWindow() {
  if (!main_)
    buildMain();
  return *main_;
}

void GameShell::buildMain() {
  // Every window carries the game's icon. It is set here, once the intro is on screen: reading
  // the icon's files first loads the toolkit's image readers, which would hold back the intro.
  QGuiApplication::setWindowIcon(programIcon());
  main_ = std::make_unique<MainWindow>(game_, clock_);
  keyboards_ = std::make_unique<KeyboardPresence>();
  keyboardPresent_ = keyboards_->present();
  connect(keyboards_.get(), &KeyboardPresence::changed, this, &GameShell::keyboardsChanged);
  // A pass due shortly comes with the frame: one wake-up for both.
  connect(&main_->canvas(), &PlayfieldView::frameDue, this,
          [this] { frameWithPasses(main_->canvas(), scheduler_); });
  if (report_) {
    connect(&main_->canvas(), &PlayfieldView::frameDrawn, report_.get(),
            [this](std::int64_t sinceLastNs) {
              report_->frameShown(sinceLastNs, main_->canvas().framePeriodNs());
            });
  }
  // While a replay plays, the player only watches.
  connect(&main_->gameMenu(), &GameMenu::chosen, this, [this](MenuId id) {
    if (!replayFeed_)
      choose(id);
  });
  // A key that reached the game may have opened a box; the scheduler follows once it has.
  connect(main_.get(), &MainWindow::keyDown, this, [this](std::int16_t code) {
    if (!replayFeed_ && keys_.press(code))
      scheduler_.sync();
  });
  connect(main_.get(), &MainWindow::keyUp, this, [this](std::int16_t code) {
    if (!replayFeed_ && keys_.release(code, game_.pacer().running()))
      scheduler_.sync();
  });
  connect(main_.get(), &MainWindow::stopRequested, this, [this] { choose(MenuId::mnuStoppen); });
}

// What the first window does not need waits until it is on screen, so that it comes sooner;
// all of it is ready long before the intro hands over.
void GameShell::prepareAfterIntro() {
  mainWindow();
  sound_.prepare();
}

void GameShell::replay(Replay replay) {
  replayFeed_.emplace(std::move(replay));
}

void GameShell::playOnlyLevel(LevelBricks bricks) {
  playingOneLevel_ = true;
  game_.playOnlyLevel(std::move(bricks));
}

void GameShell::start() {
  // A level author trying a level goes straight to the game; a replay of such a try begins
  // it by itself once the main window is there.
  if (!playingOneLevel_)
    openIntro();
  else if (replayFeed_)
    showMain(false);
  else
    choose(MenuId::mnuStart);
}

float GameShell::screenWidth() const {
  return kScreenWidth;
}

std::string GameShell::programFolder() const {
  return programFolder_.string();
}

void GameShell::playSound(const std::string& path) {
  if (report_)
    report_->soundAsked();
  sound_.play(path);
}

Answer GameShell::showMessage(const Message& message) {
  // A replay answers from its file and never waits for the player.
  if (replayFeed_)
    return replayFeed_->answer(message);
  // The player is elsewhere: the box would take the focus from the program they went to, or
  // open on another workspace. It waits for their return; OK is its only answer.
  if (pausingForLeaving_) {
    pauseBoxOwed_ = message;
    return Answer::Ok;
  }
  return askPlayer(message);
}

Answer GameShell::askPlayer(const Message& message) {
  scheduler_.hold();
  const Answer answer = dialog_.ask(message);
  scheduler_.resume();
  return answer;
}

void GameShell::window(WindowCommand command) {
  switch (command) {
    case WindowCommand::ShowMain:
      // Start and Restart: the game covers the screen again, whatever became of the window.
      return showMain(true);
    case WindowCommand::HideMain:
      return mainWindow().hide();
    case WindowCommand::CloseMain:
      return mainWindow().closeForGame();
    case WindowCommand::OpenIntro:
      return openIntro();
    case WindowCommand::OpenInfo:
      return openInfo();
    case WindowCommand::OpenFarewell:
      return openFarewell();
  }
}

void GameShell::choose(MenuId id) {
  recorder_.menu(id);
  afterInput();
}

// Keys come here from the player's key events and from the scheduler's gate just before a
// pass; either way only the game and its window follow. The scheduler is told by whoever
// called: a key event syncs it afterwards, and the gate is the scheduler itself.
void GameShell::keyToGame(bool down, std::int16_t code) {
  if (down) {
    recorder_.keyDown(code);
  } else {
    recorder_.keyUp(code);
  }
  mainWindow().refresh();
}

void GameShell::afterInput() {
  mainWindow().refresh();
  scheduler_.sync();
}

// Hands the game every replayed input whose pass has come, and ends the program once the
// replay has run its course; a replay that stops the game ends through the farewell window.
void GameShell::feedReplay() {
  while (!game_.state.StopFlag) {
    const auto event = replayFeed_->next(game_.passesRun(), game_.pacer().running());
    if (!event)
      break;
    apply(game_, *event);
    afterInput();
  }
  if (!game_.state.StopFlag && replayFeed_->finished(game_.passesRun(), game_.pacer().running())) {
    endProgram_(0);
  }
}

void GameShell::afterPass(std::int64_t dueNs) {
  if (replayFeed_)
    feedReplay();
  MainWindow& main = mainWindow();
  main.gameMenu().follow(game_.window.menu, game_.menuChanges());
  main.canvas().passed(dueNs, scheduler_.passIntervalNs());
}

void GameShell::showMain(bool maximise) {
  MainWindow& main = mainWindow();
  if (maximise || !main.isVisible())
    showMaximised(main);
  main.activateWindow();
  // A replay begins where the player would: once the main window is there.
  if (replayFeed_ && !replayStarted_) {
    replayStarted_ = true;
    feedReplay();
  }
}

void GameShell::openIntro() {
  // Before the main window exists, the screen it will open on gives the scale.
  const double scale = main_ ? main_->pixelsPerTwip()
                             : MainWindow::expectedPixelsPerTwip(*QGuiApplication::primaryScreen());
  auto* intro = new IntroWindow(scale);
  keep(intro);
  // Chosen from the menu, the intro is a card over the main window and hands back to it only
  // if it still is the game's window: the info window or the farewell that took its place
  // meanwhile keeps it.
  const bool overMain = main_ && main_->isVisible();
  connect(intro, &IntroWindow::handOver, this, [this, overMain] {
    if (!overMain || main_->isVisible())
      showMain(false);
  });
  if (report_)
    connect(intro, &IntroWindow::firstPainted, report_.get(), &PaceReport::introShown);
  if (!main_) {
    connect(intro, &IntroWindow::firstPainted, this, &GameShell::prepareAfterIntro,
            Qt::QueuedConnection);
  }
  intro->show();
}

void GameShell::openInfo() {
  auto* info = new InfoWindow(mainWindow().pixelsPerTwip());
  keep(info);
  connect(info, &InfoWindow::agreed, this, [this] { showMain(false); });
  showMaximised(*info);
  info->activateWindow();
}

void GameShell::openFarewell() {
  const std::filesystem::path path = programFolder_ / "Beeld" / "clown.gif";
  const QImage picture = readPicture(path);
  if (picture.isNull()) {
    const std::string text = "De afbeelding kan niet geladen worden:\r\n" + path.string();
    // Not one of the game's own boxes: even a replay shows it and waits.
    askPlayer({"Korvelin", text, Buttons::Ok});
    return endProgram_(1);
  }
  auto* farewell = new FarewellWindow(picture, mainWindow().pixelsPerTwip());
  keep(farewell);
  connect(farewell, &FarewellWindow::timeUp, this, [this] { endProgram_(0); });
  showMaximised(*farewell);
}

void GameShell::keep(QWidget* window) {
  std::erase_if(windows_, [](const QPointer<QWidget>& kept) { return kept.isNull(); });
  windows_.emplace_back(window);
}

void GameShell::applicationStateChanged(Qt::ApplicationState state) {
  applicationState_ = state;
  if (state == Qt::ApplicationActive) {
    cameBack();
  } else {
    mayBeLeaving();
  }
}

void GameShell::keyboardsChanged(bool present) {
  keyboardPresent_ = present;
  if (!present && leavingCheck_.isActive()) {
    // The focus went with the keyboard: the player is still here.
    leavingCheck_.stop();
    goOn();
  } else if (present && applicationState_ != Qt::ApplicationActive) {
    // With a keyboard back, a focus that stays elsewhere is leaving after all.
    mayBeLeaving();
  }
}

void GameShell::mayBeLeaving() {
  if (leavingCheck_.isActive() || pauseBoxOwed_)
    return;
  if (mayPauseForLeaving())
    standStill();
  leavingCheck_.start();
}

bool GameShell::mayPauseForLeaving() const {
  if (replayFeed_ || !keyboardPresent_)
    return false;
  // One of the game's own boxes is open: that is where the focus went.
  if (scheduler_.holding() && !standingWhileAway_)
    return false;
  // Behind the info window the game goes on unseen, as it does for the player reading there.
  if (!main_ || !main_->isVisible())
    return false;
  return game_.pacer().running() && !game_.state.Pauzeren;
}

// The focus stayed away: the game pauses as P pauses it, and the recording holds the P. Its box
// is owed to the player's return; the pace stands still till then.
void GameShell::pauseWhileAway() {
  if (applicationState_ == Qt::ApplicationActive || !mayPauseForLeaving())
    return goOn();
  standStill();
  keys_.flush();
  pausingForLeaving_ = true;
  keyToGame(true, kKeyP);
  pausingForLeaving_ = false;
}

void GameShell::cameBack() {
  leavingCheck_.stop();
  if (!pauseBoxOwed_)
    return goOn();
  // Opened from the event loop, not from within the toolkit's report of the focus.
  QTimer::singleShot(0, this, &GameShell::showOwedPauseBox);
}

void GameShell::showOwedPauseBox() {
  if (!pauseBoxOwed_ || applicationState_ != Qt::ApplicationActive)
    return;
  const Message box = *std::exchange(pauseBoxOwed_, std::nullopt);
  // A game stopped meanwhile (its window closed by the window manager) has no pause to show.
  if (!game_.state.StopFlag && main_->isVisible())
    askPlayer(box);
  goOn();
}

void GameShell::standStill() {
  if (standingWhileAway_)
    return;
  standingWhileAway_ = true;
  scheduler_.hold();
}

void GameShell::goOn() {
  if (!standingWhileAway_)
    return;
  standingWhileAway_ = false;
  scheduler_.resume();
}

}  // namespace korvelin
