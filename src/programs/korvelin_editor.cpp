// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "cli/program_folder.h"
#include "cli/version.h"
#include "editor/editor_window.h"
#include "editor/test_play.h"
#include "text/error_line.h"

namespace {

constexpr std::string_view kProgram = "korvelin-editor";

const char kUsage[] =
    "Gebruik: korvelin-editor [MAP]\n"
    "Bewerkt de levels van Korvelin in MAP/Data (MAP: een programmamap met Data/;\n"
    "zonder MAP die van het spel zelf).\n"
    "  -h, --help     deze hulp tonen\n"
    "  --version      de versie tonen\n";

}  // namespace

int main(int argc, char* argv[]) {
  // The arguments are read before the application starts, so that help needs no display.
  QString folder;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("korvelin-editor %s\n", std::string(korvelin::kProgramVersion).c_str());
      return 0;
    }
    if (argv[i][0] == '-' || !folder.isEmpty()) {
      korvelin::printErrorLine(std::string("onbekend argument: ") + argv[i], kProgram);
      std::fputs(kUsage, stderr);
      return 2;
    }
    folder = QString::fromLocal8Bit(argv[i]);
  }

  QApplication application(argc, argv);
  QCoreApplication::setApplicationName("korvelin-editor");
  // The name of the desktop entry: Wayland compositors find the editor's icon and entry by it.
  QGuiApplication::setDesktopFileName("example.telvex.Korvelin.Editor");
  // Qt's own texts (a field's context menu, the panel's buttons) in Dutch too, when installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Dutch), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts);
  }
  if (folder.isEmpty())
    folder = QFile::decodeName(korvelin::chosenProgramFolder({}).c_str());
  if (!QFileInfo(folder).isDir()) {
    korvelin::printErrorLine(folder.toLocal8Bit().toStdString() + " is geen map", kProgram);
    return 2;
  }

  korvelin::editor::EditorWindow window(QFileInfo(folder).absoluteFilePath(),
                                        korvelin::editor::gameBesideEditor());
  window.show();
  return QApplication::exec();
}
