// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/scripted_platform.h"

#include <filesystem>

namespace korvelin {

Answer ScriptedPlatform::showMessage(const Message& message) {
  messages.push_back(message);
  // Any box uses up a scripted answer, even one with only an OK button, so the answers must follow
  // the order of the boxes.
  if (!answers.empty()) {
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return answerer ? answerer(message) : Answer::Ok;
}

std::vector<std::string> ScriptedPlatform::soundFiles() const {
  std::vector<std::string> files;
  for (const std::string& path : sounds) {
    files.push_back(std::filesystem::path(path).filename().string());
  }
  return files;
}

// Leaves the remaining answers and the answerer alone, so a script carries on afterwards.
void ScriptedPlatform::forget() {
  sounds.clear();
  messages.clear();
  windowCommands.clear();
}

}  // namespace korvelin
