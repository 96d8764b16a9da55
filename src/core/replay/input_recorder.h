// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "replay/input_event.h"

namespace korvelin {

// Hands the player's keys and menu commands to the game and passes on each one that reached
// it, with the passes run before it, so the game can be written out as a replay.
class InputRecorder {
 public:
  using Sink = std::function<void(const InputEvent&)>;

  explicit InputRecorder(frmMorvane& frm) : frm_(frm) {}

  // Where the inputs that reached the game go; without a sink they are only handed on.
  void sendTo(Sink sink) { sink_ = std::move(sink); }

  void keyDown(std::int16_t code);
  void keyUp(std::int16_t code);
  void menu(MenuId id);

 private:
  void handle(InputEvent event);
  void passOn(const InputEvent& event);

  frmMorvane& frm_;
  Sink sink_;
};

}  // namespace korvelin
