// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/editor_options.h"

#include "cli/translation.h"

namespace korvelin {

namespace {

// Turns the editor's words into a folder to edit, an answer to --help or --version, or a refusal,
// with readCommandLine() sorting options from operands before the operands are judged here.
constexpr const char* kEditorHelp =
    N_("Usage: korvelin-editor [FOLDER]\n"
       "Edits the levels of Korvelin in FOLDER: a program folder with Data/, or a folder\n"
       "holding the level files themselves (without FOLDER the game's own).\n"
       "  -h, --help     show this help\n"
       "  --version      show the version\n");

constexpr option kEditorOptions[] = {
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

}  // namespace

ParsedEditorOptions parseEditorOptions(const std::vector<std::string>& arguments) {
  std::string reason;
  const std::optional<CommandLineWords> words = readCommandLine(arguments, kEditorOptions, reason);
  if (!words)
    return refused<EditorOptions>(Program::Editor, reason);
  // Comes before the operands are counted: answerAtOnce() itself refuses whatever was given beside
  // --help or --version.
  if (words->endsAtOnce)
    return answerAtOnce<EditorOptions>(Program::Editor, *words, _(kEditorHelp));
  if (words->operands.size() > 1)
    return refused<EditorOptions>(Program::Editor, unexpectedArgument(words->operands.back()));
  EditorOptions options;
  if (!words->operands.empty()) {
    // An empty folder stands for the game's own, so an empty word is refused here; otherwise it
    // would pass for no FOLDER at all.
    if (words->operands.front().empty())
      return refused<EditorOptions>(Program::Editor, _("an empty name is no folder"));
    options.folder = words->operands.front();
  }
  return {options, {}, 0};
}

}  // namespace korvelin
