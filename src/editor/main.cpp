// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "editor/editor_window.h"
#include "editor/test_play.h"
#include "ui/program_folder.h"

namespace {

// Printed to stdout when asked for, and to stderr after an unknown argument.
const char kUsage[] =
    "Gebruik: korvelin-editor [MAP]\n"
    "Bewerkt de levels van Korvelin in MAP/Data (MAP: een programmamap met Data/;\n"
    "zonder MAP die van het spel zelf).\n"
    "  -h, --help     deze hulp tonen\n"
    "  --version      de versie tonen\n";

}  // namespace

int main(int argc, char* argv[]) {
  // Created before the arguments are read, because Qt takes its own options, such as -style, out
  // of argv.
  QApplication application(argc, argv);
  // The name becomes part of the folder that QStandardPaths gives for application data, so it is
  // set before anything asks for that folder.
  QCoreApplication::setApplicationName("korvelin-editor");
  QCoreApplication::setApplicationVersion("1.0");

  const QStringList arguments = QCoreApplication::arguments().mid(1);
  QString folder;
  // Arguments are judged from left to right and the first that ends the program wins: "a --help"
  // shows the help, but "a b --help" stops at b with status 2.
  for (const QString& argument : arguments) {
    if (argument == "-h" || argument == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::puts("korvelin-editor 1.0");
      return 0;
    }
    if (argument.startsWith('-') || !folder.isEmpty()) {
      std::fprintf(stderr, "korvelin-editor: onbekend argument: %s\n%s", qPrintable(argument),
                   kUsage);
      return 2;
    }
    folder = argument;
  }
  if (folder.isEmpty())
    folder = korvelin::findProgramFolder(QCoreApplication::applicationDirPath());
  if (!QFileInfo(folder).isDir()) {
    std::fprintf(stderr, "korvelin-editor: %s is geen map\n", qPrintable(folder));
    return 2;
  }

  // Made absolute, so a later change of the working directory cannot make the window look
  // elsewhere.
  korvelin::editor::EditorWindow window(QFileInfo(folder).absoluteFilePath(),
                                        korvelin::editor::gameBesideEditor());
  window.show();
  return QApplication::exec();
}
