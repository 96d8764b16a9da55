// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "levels/level_cache.h"

namespace korvelin {

enum class WindowCommand { ShowMain, HideMain, CloseMain, OpenIntro, OpenInfo, OpenFarewell };

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Message {
  std::string title;
  std::string text;  // lines joined by CR LF
  Buttons buttons = Buttons::Ok;
};

// All that the game asks of the world outside it, the time its level files are judged by too.
class Platform : public FileClock {
 public:
  virtual ~Platform() = default;

  // Width of the screen in twips, read at each use.
  virtual float screenWidth() const = 0;
  // The folder that holds Data, Geluid and Beeld.
  virtual std::string programFolder() const = 0;
  // Starts a sound and returns at once; a new request cuts off the one playing.
  virtual void playSound(const std::string& path) = 0;
  // Shows a modal message box and returns the player's answer once it is closed.
  virtual Answer showMessage(const Message& message) = 0;
  virtual void window(WindowCommand command) = 0;
};

}  // namespace korvelin
