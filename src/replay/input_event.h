// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/menu.h"

namespace korvelin {

class frmMorvane;

enum class InputKind { KeyDown, KeyUp, Menu };

// One input that reached the game, after `pass` passes.
struct InputEvent {
  std::uint64_t pass = 0;
  InputKind kind = InputKind::KeyDown;
  std::int16_t code = 0;           // for keys: the virtual-key code
  MenuId menu = MenuId::mnuStart;  // for menu commands
  bool yes = false;                // the answer to the speed question of mnuSnelheid

  bool operator==(const InputEvent&) const = default;
};

// A whole game's inputs, and the pass count it ran to.
struct Replay {
  std::vector<InputEvent> events;
  std::uint64_t end = 0;

  bool operator==(const Replay&) const = default;
};

// The keys the game listens to; no other key changes anything.
bool isGameKey(int code);
// The menu items that are commands, rather than submenus or separators.
bool isMenuCommand(MenuId id);

// Hands an input to the game.
void apply(frmMorvane& frm, const InputEvent& event);

}  // namespace korvelin
