// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "replay/input_event.h"

namespace korvelin {

// Hands the player's keys and menu commands to the game and keeps each one that reached it,
// with the passes run before it, so the game can be written out as a replay.
class InputRecorder {
 public:
  explicit InputRecorder(frmMorvane& frm) : frm_(frm) {}

  void keyDown(std::int16_t code);
  void keyUp(std::int16_t code);
  void menu(MenuId id);

  // The inputs so far, ending at the passes run until now.
  Replay replay() const;

 private:
  void handle(InputEvent event);

  frmMorvane& frm_;
  std::vector<InputEvent> events_;
};

}  // namespace korvelin
