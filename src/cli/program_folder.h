// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace korvelin {

// The folder that holds Data, Geluid and Beeld: the executable's own folder when Data stands
// beside it (the build tree), otherwise ../share/games/korvelin from it (the installed layout,
// the program in /usr/games).
std::filesystem::path findProgramFolder(const std::filesystem::path& executableFolder);

// The folder of the running executable, read without any toolkit.
std::filesystem::path executableFolder();

// The folder asked for on the command line, or else the one found from the executable.
std::filesystem::path chosenProgramFolder(const std::filesystem::path& asked);

// Why a folder named on the command line cannot serve as the program folder, naming it;
// empty when it holds a Data folder.
std::optional<std::string> programFolderProblem(const std::filesystem::path& folder);

// Why a folder named on the editor's command line cannot be edited, naming it; empty when it
// is a folder (of a program, or of level files).
std::optional<std::string> editedFolderProblem(const std::filesystem::path& folder);

}  // namespace korvelin
