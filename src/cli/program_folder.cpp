// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_folder.h"

#include <system_error>

namespace korvelin {

namespace fs = std::filesystem;

namespace {

// Where the data lies from the installed program: /usr/games -> /usr/share/games/korvelin.
constexpr const char* kInstalledData = "../share/games/korvelin";

}  // namespace

fs::path findProgramFolder(const fs::path& executableFolder) {
  std::error_code error;
  if (fs::is_directory(executableFolder / "Data", error))
    return executableFolder.lexically_normal();
  return (executableFolder / kInstalledData).lexically_normal();
}

fs::path executableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path(".") : executable.parent_path();
}

fs::path chosenProgramFolder(const fs::path& asked) {
  return asked.empty() ? findProgramFolder(executableFolder()) : asked;
}

std::optional<std::string> programFolderProblem(const fs::path& folder) {
  std::error_code error;
  const std::string name = "'" + folder.string() + "'";
  if (!fs::exists(folder, error))
    return "the program folder " + name + " does not exist";
  if (!fs::is_directory(folder, error))
    return "the program folder " + name + " is not a folder";
  if (!fs::is_directory(folder / "Data", error))
    return "the program folder " + name + " holds no Data folder with levels";
  return std::nullopt;
}

}  // namespace korvelin
