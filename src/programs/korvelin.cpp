// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "audio/qt_sound_backend.h"
#include "cli/options.h"
#include "cli/program_folder.h"
#include "cli/windowless_commands.h"
#include "shell/game_shell.h"
#include "shell/live_recording.h"
#include "shell/open_desktop.h"
#include "shell/quit_on_signal.h"
#include "text/error_line.h"

namespace {

int play(char* programName, const korvelin::Options& options,
         const std::filesystem::path& programFolder, std::optional<korvelin::Replay> replay,
         std::unique_ptr<korvelin::RecordingFile> recordingFile) {
  // A frame sends the X server a few small boxes. Through shared memory each would first wait
  // for the server to be done with the last one, a round trip a frame that costs more than
  // sending the pixels along.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", "1");
  // The game wakes a hundred times a second in play; Qt's own event loop checks its sources on
  // each wake-up for less than GLib's does, and the game has nothing that needs GLib's.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
    qputenv("QT_NO_GLIB", "1");
  // The command line is read already; the toolkit sees only the program's name.
  int toolkitArgc = 1;
  const auto application = korvelin::openDesktop(toolkitArgc, &programName);
  QCoreApplication::setApplicationName("Korvelin");
  // The program ends through its farewell window, not when a window happens to be the last.
  QApplication::setQuitOnLastWindowClosed(false);
  korvelin::QuitOnSignal quitOnSignal;
  // The sound outlives the main window, so the end sound plays on during the farewell.
  korvelin::QtSoundBackend backend;
  korvelin::SoundChannel sound(backend);
  korvelin::QtMessageDialog dialog;
  korvelin::SteadyClock clock;
  korvelin::GameShell shell(options, programFolder, sound, dialog, clock,
                            [](int status) { QApplication::exit(status); });
  if (replay)
    shell.replay(std::move(*replay));
  std::optional<korvelin::LiveRecording> recording;
  if (recordingFile) {
    recording.emplace(std::move(recordingFile));
    shell.recordTo([&recording](const korvelin::InputEvent& event) { recording->add(event); });
  }
  shell.start();
  const int status = QApplication::exec();
  if (recording && !recording->finish(shell.game().passesRun()))
    return status == 0 ? 1 : status;
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Everything up to the windows works without a display: the arguments are read once, here.
  const korvelin::ParsedOptions parsed = korvelin::parseOptions({argv, argv + argc});
  if (!parsed.options) {
    if (parsed.exitCode == 0)
      return korvelin::printCommand(parsed.message);
    korvelin::printErrorLine(parsed.message);
    return parsed.exitCode;
  }
  const korvelin::Options& options = *parsed.options;
  if (!options.programFolder.empty()) {
    if (const auto problem = korvelin::programFolderProblem(options.programFolder)) {
      korvelin::printErrorLine(*problem);
      return 2;
    }
  }
  const std::filesystem::path programFolder = korvelin::chosenProgramFolder(options.programFolder);
  if (options.checkLevels)
    return korvelin::checkLevelsCommand(options, programFolder);

  if (!options.playLevel.empty() && !std::filesystem::is_regular_file(options.playLevel)) {
    korvelin::printErrorLine("no level file " + options.playLevel.string());
    return 2;
  }

  // Checked before any window opens, so that a game is never played for a recording that
  // cannot be written.
  std::unique_ptr<korvelin::RecordingFile> recording;
  if (!options.recordFile.empty() &&
      !(recording = korvelin::LiveRecording::open(options.recordFile)))
    return 2;

  std::optional<korvelin::Replay> replay;
  if (!options.replayFile.empty()) {
    replay = korvelin::loadReplay(options.replayFile);
    if (!replay)
      return 2;
  }
  if (options.headless)
    return korvelin::headlessReplayCommand(std::move(*replay), options, programFolder);
  return play(argv[0], options, programFolder, std::move(replay), std::move(recording));
}
