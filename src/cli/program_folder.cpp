// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "cli/translation.h"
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

namespace {

// How one program words what is wrong with a folder it was given: %1 the folder's name, %2
// the system's reason or what stands there instead.
struct FolderWords {
  const char* missing;
  const char* unusable;
  const char* notAFolder;
};

// Why `folder` cannot be used as a folder, in `words`; empty when it is one.
std::optional<std::string> folderProblem(const fs::path& folder, const FolderWords& words) {
  struct stat status = {};
  if (::stat(folder.c_str(), &status) != 0) {
    const int error = errno;
    return error == ENOENT ? formatText(_(words.missing), {folder.string()})
                           : formatText(_(words.unusable), {folder.string(), systemReason(error)});
  }
  if (!S_ISDIR(status.st_mode))
    return formatText(_(words.notAFolder), {folder.string()});
  return std::nullopt;
}

}  // namespace

std::optional<std::string> programFolderProblem(const fs::path& folder) {
  static constexpr FolderWords kWords = {
      N_("the program folder '%1' does not exist"),
      N_("the program folder '%1' cannot be used: %2"),
      N_("the program folder '%1' is not a folder"),
  };
  if (auto problem = folderProblem(folder, kWords))
    return problem;
  const std::string name = folder.string();
  struct stat status = {};
  if (::stat((folder / "Data").c_str(), &status) != 0) {
    const int error = errno;
    return error == ENOENT
               ? formatText(_("the program folder '%1' holds no Data folder with levels"), {name})
               : formatText(_("the program folder '%1' cannot be looked into: %2"),
                            {name, systemReason(error)});
  }
  if (!S_ISDIR(status.st_mode))
    return formatText(_("the program folder '%1' holds no Data folder with levels, only %2 of "
                        "that name"),
                      {name, fileKind(status.st_mode)});
  return std::nullopt;
}

std::optional<std::string> editedFolderProblem(const fs::path& folder) {
  static constexpr FolderWords kWords = {
      N_("%1 does not exist"),
      N_("%1 cannot be used: %2"),
      N_("%1 is not a folder"),
  };
  return folderProblem(folder, kWords);
}

}  // namespace korvelin
