// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <memory>

#include "sound/qt_sound_player.h"
#include "ui/game_shell.h"
#include "ui/options.h"
#include "ui/quit_on_signal.h"
#include "ui/windowless_commands.h"

namespace {

// The level checker and headless replays need no display, so they get no GUI application.
bool needsWindow(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0 || std::strcmp(argv[i], "--check-levels") == 0) {
      return false;
    }
  }
  return true;
}

int play(const korvelin::Options& options, std::optional<korvelin::Replay> replay) {
  // The program ends through its farewell window, not when a window happens to be the last.
  QApplication::setQuitOnLastWindowClosed(false);
  korvelin::QuitOnSignal quitOnSignal;
  // The sound outlives the main window, so the end sound plays on during the farewell.
  korvelin::QtSoundBackend backend;
  korvelin::SoundChannel sound(backend);
  korvelin::QtMessageDialog dialog;
  korvelin::SteadyClock clock;
  korvelin::GameShell shell(options, korvelin::chosenProgramFolder(options), sound, dialog, clock,
                            [](int status) { QApplication::exit(status); });
  if (replay)
    shell.replay(std::move(*replay));
  shell.start();
  const int status = QApplication::exec();
  if (!options.recordFile.isEmpty() &&
      !korvelin::saveRecording(shell.recording(), options.recordFile)) {
    return status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::unique_ptr<QCoreApplication> application =
      needsWindow(argc, argv) ? std::make_unique<QApplication>(argc, argv)
                              : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName("Korvelin");

  const korvelin::ParsedOptions parsed = korvelin::parseOptions(QCoreApplication::arguments());
  if (!parsed.options) {
    std::fputs(qPrintable(parsed.message + '\n'), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const korvelin::Options& options = *parsed.options;
  if (options.checkLevels)
    return korvelin::checkLevelsCommand(options);

  if (!options.playLevel.isEmpty() && !QFileInfo(options.playLevel).isFile()) {
    std::fprintf(stderr, "korvelin: no level file %s\n", qPrintable(options.playLevel));
    return 2;
  }

  std::optional<korvelin::Replay> replay;
  if (!options.replayFile.isEmpty()) {
    replay = korvelin::loadReplay(options.replayFile);
    if (!replay)
      return 2;
  }
  if (options.headless)
    return korvelin::headlessReplayCommand(*replay, options);
  return play(options, std::move(replay));
}
