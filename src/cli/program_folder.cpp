// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "text/file_problem.h"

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
  const std::string name = "the program folder '" + folder.string() + "'";
  struct stat status = {};
  if (::stat(folder.c_str(), &status) != 0) {
    return errno == ENOENT ? name + " does not exist"
                           : name + " cannot be used: " + systemReason(errno);
  }
  if (!S_ISDIR(status.st_mode))
    return name + " is not a folder";
  if (::stat((folder / "Data").c_str(), &status) != 0) {
    return errno == ENOENT ? name + " holds no Data folder with levels"
                           : name + " cannot be looked into: " + systemReason(errno);
  }
  if (!S_ISDIR(status.st_mode))
    return name + " holds no Data folder with levels, only " +
           std::string(fileKind(status.st_mode)) + " of that name";
  return std::nullopt;
}

}  // namespace korvelin
