// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/trace.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "game/frm_morvane.h"

namespace korvelin {

namespace {

// The shortest text that reads back to the same value, in its own precision.
template <typename Number>
std::string shortest(Number value) {
  char text[64];
  const auto result = std::to_chars(std::begin(text), std::end(text), value);
  return std::string(text, result.ptr);
}

std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      quoted += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      quoted += "\\u00";
      quoted += kHex[c >> 4];
      quoted += kHex[c & 15];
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
  const auto bricks = std::count_if(w.Box.begin() + 1, w.Box.end(),
                                    [](const Sprite& brick) { return brick.Visible; });
  std::string soundList;
  for (const std::string& path : sounds) {
    if (!soundList.empty())
      soundList += ',';
    soundList += jsonString(std::filesystem::path(path).filename().string());
  }
  return "{\"pass\":" + std::to_string(frm.passesRun()) + ",\"ballLeft\":" + shortest(ball.Left) +
         ",\"ballTop\":" + shortest(ball.Top) + ",\"ballWidth\":" + shortest(ball.Width) +
         ",\"ballHeight\":" + shortest(ball.Height) + ",\"ballVisible\":" + jsonBool(ball.Visible) +
         ",\"paddleLeft\":" + shortest(w.imgPaletje.Left) +
         ",\"paddleWidth\":" + shortest(w.imgPaletje.Width) + ",\"stepX\":" + shortest(s.StepX) +
         ",\"stepY\":" + shortest(s.StepY) + ",\"score\":" + std::to_string(s.Score) +
         ",\"lives\":" + std::to_string(s.Lives) + ",\"level\":" + std::to_string(s.Level) +
         ",\"series\":" + std::to_string(s.Series) + ",\"nextBox\":" + std::to_string(s.NextBox) +
         ",\"bricksVisible\":" + std::to_string(bricks) + ",\"held\":" + jsonBool(s.BallHeld) +
         ",\"paused\":" + jsonBool(s.Pauzeren) + ",\"kansen\":" + jsonString(w.lblKansen.Caption) +
         ",\"sounds\":[" + soundList + "]}";
}

}  // namespace korvelin
