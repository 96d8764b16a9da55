// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace korvelin {

// What the editor's command line can say: the folder to edit.
struct EditorOptions {
  // A program folder with Data, or a folder of level files; empty: the game's own.
  std::filesystem::path folder;
};

using ParsedEditorOptions = Parsed<EditorOptions>;

// Reads the editor's command line (the program's name first) in the game's style, without
// touching any window system.
ParsedEditorOptions parseEditorOptions(const std::vector<std::string>& arguments);

}  // namespace korvelin
