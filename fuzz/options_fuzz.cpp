// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a command line in, separated by NUL bytes: every one is either taken, with no
// option left without effect, or answered (help, version) or refused with status 2 in one line;
// a second parse of the same words gives the same answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/options.h"

namespace {

bool sameAnswer(const korvelin::ParsedOptions& a, const korvelin::ParsedOptions& b) {
  return a.options.has_value() == b.options.has_value() && a.message == b.message &&
         a.exitCode == b.exitCode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"korvelin"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  const korvelin::ParsedOptions parsed = korvelin::parseOptions(words);
  if (!sameAnswer(parsed, korvelin::parseOptions(words)))
    std::abort();
  if (!parsed.options) {
    if (parsed.exitCode == 0 && parsed.message.empty())
      std::abort();
    if (parsed.exitCode != 0 &&
        (parsed.exitCode != 2 || parsed.message.find('\n') != std::string::npos))
      std::abort();
    return 0;
  }
  const korvelin::Options& options = *parsed.options;
  if (parsed.exitCode != 0 || options.countsPerSecond == 0)
    std::abort();
  const bool replay = !options.replayFile.empty();
  if ((options.headless && !replay) || (options.trace && !options.headless) ||
      (replay && (!options.recordFile.empty() || !options.playLevel.empty())) ||
      (!options.levelsFolder.empty() && !options.checkLevels))
    std::abort();
  return 0;
}
