// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a replay file in: every file is read whole or refused, with a short message in
// plain printable text, or read up to the unfinished last line of a recording cut short; what
// is read writes back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "replay/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const korvelin::ReplayParse parse = korvelin::parseReplay(in);
  if (parse.replay.has_value() != parse.error.empty())
    std::abort();
  if (parse.error.size() > 300)
    std::abort();
  // Only the unfinished last line of a recording cut short is ever left out.
  if (parse.droppedBytes > 0 && (!parse.replay || !parse.cutShort || parse.droppedBytes > size ||
                                 (size > 0 && data[size - 1] == '\n')))
    std::abort();
  for (char c : parse.error) {
    if (c < 0x20 || c > 0x7e)
      std::abort();
  }
  if (parse.replay) {
    std::istringstream again(korvelin::formatReplay(*parse.replay));
    const korvelin::ReplayParse reparsed = korvelin::parseReplay(again);
    if (!reparsed.replay || !(*reparsed.replay == *parse.replay))
      std::abort();
  }
  return 0;
}
