// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/input_event.h"

#include <algorithm>
#include <array>

#include "game/game_state.h"

namespace korvelin {

// Tells which key codes and menu items count as game input, and passes an event on to the game's
// handler for its kind.
bool isGameKey(int code) {
  constexpr std::array kKeys{kKeySpace, kKeyLeft, kKeyUp, kKeyRight, kKeyP, kKeyV};
  return std::find(kKeys.begin(), kKeys.end(), code) != kKeys.end();
}

bool isMenuCommand(MenuId id) {
  switch (id) {
    case MenuId::mnuMenu:
    case MenuId::mnuReeks:
    case MenuId::mnuOpties:
    case MenuId::mnuNiveau:
    case MenuId::tussenlijn1:
    case MenuId::tussenlijn2:
    case MenuId::tussenlijn3:
    case MenuId::tussenlijn4:
      return false;
    // An id not listed above counts as a command, so a new submenu or separator has to join the
    // list.
    default:
      return true;
  }
}

// Nothing is filtered here, and neither `pass` nor `yes` is handed on.
void apply(frmMorvane& frm, const InputEvent& event) {
  switch (event.kind) {
    case InputKind::KeyDown:
      return frm.keyDown(event.code);
    case InputKind::KeyUp:
      return frm.keyUp(event.code);
    case InputKind::Menu:
      return frm.menu(event.menu);
  }
}

}  // namespace korvelin
