// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "sound/qt_sound_player.h"
#include "ui/game_shell.h"
#include "ui/options.h"
#include "ui/program_folder.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Korvelin");
  // The program ends through its farewell window, not when a window happens to be the last.
  QApplication::setQuitOnLastWindowClosed(false);

  const korvelin::ParsedOptions parsed = korvelin::parseOptions(QApplication::arguments());
  if (!parsed.options) {
    std::fputs(qPrintable(parsed.message + '\n'), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }

  // The sound outlives the main window, so the end sound plays on during the farewell.
  korvelin::QtSoundBackend backend;
  korvelin::SoundChannel sound(backend);
  korvelin::QtMessageDialog dialog;
  korvelin::SteadyClock clock;
  korvelin::GameShell shell(*parsed.options,
                            korvelin::findProgramFolder(QApplication::applicationDirPath()), sound,
                            dialog, clock, [](int status) { QApplication::exit(status); });
  shell.start();
  return QApplication::exec();
}
