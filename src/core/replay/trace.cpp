// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/trace.h"

#include <algorithm>
#include <filesystem>

#include "game/frm_morvane.h"
#include "text/escape.h"
#include "text/number_text.h"

namespace korvelin {

namespace {

std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    // The backslash goes in first; the character itself follows at the end of the loop.
    if (c == '"' || c == '\\')
      quoted += '\\';
    // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
    // characters. They pass through unchanged, so UTF-8 text stays whole.
    if (static_cast<unsigned char>(c) < 0x20) {
      quoted += "\\u00";
      appendHex(quoted, static_cast<unsigned char>(c));
      continue;
    }
    quoted += c;
  }
  return quoted + '"';
}

std::string jsonBool(bool value) {
  return value ? "true" : "false";
}

}  // namespace

std::string traceLine(const frmMorvane& frm, const std::vector<std::string>& sounds) {
  const GameState& s = frm.state;
  const MainWindowDesign& w = frm.window;
  const Sprite& ball = w.imgBalletje;
  // Element 0 is left out, even when visible: with elements 0, 1 and 3 visible the count is 2. Box
  // must hold at least one element.
  const auto bricks = std::count_if(w.Box.begin() + 1, w.Box.end(),
                                    [](const Sprite& brick) { return brick.Visible; });
  std::string soundList;
  for (const std::string& path : sounds) {
    // Each name but the first gets a comma before it; without sounds the list stays empty and the
    // line ends in "sounds":[].
    if (!soundList.empty())
      soundList += ',';
    // Only the file name is kept, so the trace does not depend on the folder the sounds lie in.
    soundList += jsonString(std::filesystem::path(path).filename().string());
  }
  // One JSON object without a line end, which is left to the caller. The caption is text and needs
  // jsonString; numbers and booleans go in unquoted.
  return "{\"pass\":" + std::to_string(frm.passesRun()) +
         ",\"ballLeft\":" + shortestText(ball.Left) + ",\"ballTop\":" + shortestText(ball.Top) +
         ",\"ballWidth\":" + shortestText(ball.Width) +
         ",\"ballHeight\":" + shortestText(ball.Height) +
         ",\"ballVisible\":" + jsonBool(ball.Visible) +
         ",\"paddleLeft\":" + shortestText(w.imgPaletje.Left) +
         ",\"paddleWidth\":" + shortestText(w.imgPaletje.Width) +
         ",\"stepX\":" + shortestText(s.StepX) + ",\"stepY\":" + shortestText(s.StepY) +
         ",\"score\":" + std::to_string(s.Score) + ",\"lives\":" + std::to_string(s.Lives) +
         ",\"level\":" + std::to_string(s.Level) + ",\"series\":" + std::to_string(s.Series) +
         ",\"nextBox\":" + std::to_string(s.NextBox) +
         ",\"bricksVisible\":" + std::to_string(bricks) + ",\"held\":" + jsonBool(s.BallHeld) +
         ",\"paused\":" + jsonBool(s.Pauzeren) + ",\"kansen\":" + jsonString(w.lblKansen.Caption) +
         ",\"sounds\":[" + soundList + "]}";
}

}  // namespace korvelin
