// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/program_entry.h"
#include "cli/program_folder.h"
#include "cli/standard_output.h"
#include "cli/start_limits.h"
#include "cli/version.h"
#include "desktop/open_desktop.h"
#include "editor/editor_window.h"
#include "editor/test_play.h"
#include "text/error_line.h"
#include "text/file_problem.h"

namespace {

constexpr std::string_view kProgram = "korvelin-editor";

const char kUsage[] =
    "Gebruik: korvelin-editor [MAP]\n"
    "Bewerkt de levels van Korvelin in MAP: een programmamap met Data/, of een map\n"
    "met de levelbestanden zelf (zonder MAP die van het spel zelf).\n"
    "  -h, --help     deze hulp tonen\n"
    "  --version      de versie tonen\n";

int refuse(const std::string& reason) {
  korvelin::printErrorLine(reason + " (zie korvelin-editor --help)", kProgram);
  return 2;
}

// Help and version; a full disk or a closed standard output is a failure, with its reason.
int print(std::string_view text) {
  korvelin::StandardOutput output;
  output.stream() << text;
  if (const int error = output.flush(); error != 0) {
    korvelin::printErrorLine(
        "kan niet naar de standaarduitvoer schrijven: " + korvelin::systemReason(error), kProgram);
    return 1;
  }
  return 0;
}

// Why `folder` cannot be edited, in the editor's words; empty when it is a folder.
std::optional<std::string> folderProblem(const std::filesystem::path& folder) {
  struct stat status = {};
  if (::stat(folder.c_str(), &status) != 0) {
    return errno == ENOENT
               ? folder.string() + " bestaat niet"
               : folder.string() + " is niet te gebruiken: " + korvelin::systemReason(errno);
  }
  if (!S_ISDIR(status.st_mode))
    return folder.string() + " is geen map";
  return std::nullopt;
}

std::string limitMessage(const korvelin::StartLimit& limit) {
  using Kind = korvelin::StartLimit::Kind;
  const auto figure = [&limit](std::uint64_t value) -> std::string {
    switch (limit.kind) {
      case Kind::Descriptors:
        return std::to_string(value) + " open bestanden";
      case Kind::Processes:
        return std::to_string(value) + " processen van de gebruiker";
      case Kind::Stack:
        return std::to_string(value >> 10) + " KiB stack";
      case Kind::AddressSpace:
        return std::to_string(value >> 20) + " MiB adresruimte";
      case Kind::DataSize:
        return std::to_string(value >> 20) + " MiB datageheugen";
    }
    return std::to_string(value);
  };
  return "het systeem staat " + figure(limit.allowed) + " toe (ulimit " +
         korvelin::ulimitOption(limit.kind) + "), en de editor heeft " + figure(limit.needed) +
         " nodig";
}

int edit(int argc, char* argv[]) {
  // The arguments are read before the application starts, so that help needs no display.
  std::optional<std::filesystem::path> asked;
  std::optional<std::string_view> alone;  // --help or --version
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "-h" || word == "--help" || word == "--version") {
      if (alone || asked)
        return refuse(std::string(word) + " staat alleen");
      alone = word;
    } else if (word.starts_with('-')) {
      return refuse("onbekende optie '" + std::string(word) + "'");
    } else if (alone || asked) {
      return refuse("onverwacht argument '" + std::string(word) + "'");
    } else if (word.empty()) {
      return refuse("een lege naam is geen map");
    } else {
      asked = std::filesystem::path(word);
    }
  }
  if (alone) {
    return print(*alone == "--version"
                     ? "korvelin-editor " + std::string(korvelin::kProgramVersion) + "\n"
                     : std::string(kUsage));
  }
  const std::filesystem::path folder = asked ? *asked : korvelin::chosenProgramFolder({});
  if (const auto problem = folderProblem(folder)) {
    korvelin::printErrorLine(*problem, kProgram);
    return 2;
  }

  if (const auto limit = korvelin::raiseStartLimits()) {
    korvelin::printErrorLine(limitMessage(*limit), kProgram);
    return 1;
  }
  // The command line is read already; the toolkit sees only the program's name.
  int toolkitArgc = 1;
  const auto application = korvelin::openDesktop(
      toolkitArgc, argv, kProgram,
      "de editor heeft een grafisch bureaublad nodig, en er kon geen beeldscherm geopend worden");
  QCoreApplication::setApplicationName("korvelin-editor");
  // The name of the desktop entry: Wayland compositors find the editor's icon and entry by it.
  QGuiApplication::setDesktopFileName("example.telvex.Korvelin.Editor");
  // Qt's own texts (a field's context menu, the panel's buttons) in Dutch too, when installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Dutch), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts);
  }
  korvelin::editor::EditorWindow window(
      QFileInfo(QFile::decodeName(folder.c_str())).absoluteFilePath(),
      korvelin::editor::gameBesideEditor());
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  return korvelin::runProgram(kProgram, "onverwachte fout",
                              [argc, argv] { return edit(argc, argv); });
}
