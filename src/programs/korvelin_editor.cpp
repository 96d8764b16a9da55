// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <filesystem>
#include <string_view>

#include "cli/editor_options.h"
#include "cli/program_entry.h"
#include "cli/program_folder.h"
#include "cli/start_limits.h"
#include "cli/translation.h"
#include "cli/windowless_commands.h"
#include "desktop/open_desktop.h"
#include "editor/editor_window.h"
#include "editor/test_play.h"
#include "editor_model/catalogue_language.h"
#include "text/error_line.h"

namespace {

constexpr std::string_view kProgram = "korvelin-editor";

int edit(int argc, char* argv[]) {
  // The arguments are read before the application starts, so that help needs no display.
  const korvelin::ParsedEditorOptions parsed = korvelin::parseEditorOptions({argv, argv + argc});
  if (!parsed.options) {
    if (parsed.exitCode == 0)
      return korvelin::printCommand(parsed.message, korvelin::Program::Editor);
    korvelin::printErrorLine(parsed.message, kProgram);
    return parsed.exitCode;
  }
  const std::filesystem::path folder =
      parsed.options->folder.empty() ? korvelin::chosenProgramFolder({}) : parsed.options->folder;
  if (const auto problem = korvelin::editedFolderProblem(folder)) {
    korvelin::printErrorLine(*problem, kProgram);
    return 2;
  }

  if (const auto limit = korvelin::raiseStartLimits()) {
    korvelin::printErrorLine(korvelin::limitMessage(*limit, korvelin::Program::Editor), kProgram);
    return 1;
  }
  // The command line is read already; the toolkit sees only the program's name.
  int toolkitArgc = 1;
  const auto application = korvelin::openDesktop(
      toolkitArgc, argv, kProgram,
      _("the editor needs a graphical desktop, and no display could be opened"));
  QCoreApplication::setApplicationName("korvelin-editor");
  // The name of the desktop entry: Wayland compositors find the editor's icon and entry by it.
  QGuiApplication::setDesktopFileName("example.telvex.Korvelin.Editor");
  // Qt's own texts (a field's context menu, the panel's buttons) in the language of the
  // editor's own, when Qt's translation of them is installed; English needs none.
  QTranslator qtTexts;
  if (korvelin::editor::loadQtTexts(qtTexts))
    QCoreApplication::installTranslator(&qtTexts);
  korvelin::editor::EditorWindow window(
      QFileInfo(QFile::decodeName(folder.c_str())).absoluteFilePath(),
      korvelin::editor::gameBesideEditor());
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  korvelin::startTranslation();
  return korvelin::runProgram(kProgram, _("unexpected failure"),
                              [argc, argv] { return edit(argc, argv); });
}
