// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "cli/options.h"
#include "cli/program_entry.h"
#include "cli/program_folder.h"
#include "cli/start_limits.h"
#include "cli/translation.h"
#include "cli/windowless_commands.h"
#include "shell/live_recording.h"
#include "shell/run_game.h"
#include "text/error_line.h"

namespace {

int play(int argc, char* argv[]) {
  // Everything up to the windows works without a display: the arguments are read once, here.
  const korvelin::ParsedOptions parsed = korvelin::parseOptions({argv, argv + argc});
  if (!parsed.options) {
    if (parsed.exitCode == 0)
      return korvelin::printCommand(parsed.message, korvelin::Program::Game);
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

  // The level of a try-out, or of a recorded one, is read once, before anything runs.
  std::optional<korvelin::TriedLevel> level;
  if (!options.playLevel.empty() && !(level = korvelin::loadTriedLevel(options.playLevel)))
    return 2;
  if (!options.headless) {
    if (const auto limit = korvelin::raiseStartLimits()) {
      korvelin::printErrorLine(korvelin::limitMessage(*limit, korvelin::Program::Game));
      return 1;
    }
  }
  // Checked before any window opens, so that a game is never played for a recording that
  // cannot be written; the file itself is made once the desktop is open.
  if (!options.recordFile.empty() && !korvelin::LiveRecording::check(options.recordFile))
    return 2;

  std::optional<korvelin::Replay> replay;
  if (!options.replayFile.empty()) {
    replay = korvelin::loadReplay(options.replayFile, level);
    if (!replay)
      return 2;
  }
  if (options.headless)
    return korvelin::headlessReplayCommand(std::move(*replay), options, programFolder, level);
  return korvelin::runGame(argv[0], options, programFolder, std::move(replay), level);
}

}  // namespace

int main(int argc, char* argv[]) {
  korvelin::startTranslation();
  return korvelin::runProgram("korvelin", _("unexpected failure"),
                              [argc, argv] { return play(argc, argv); });
}
