// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/input_recorder.h"

#include "game/frm_morvane.h"

namespace korvelin {

void InputRecorder::keyDown(std::int16_t code) {
  handle({.kind = InputKind::KeyDown, .code = code});
}

void InputRecorder::keyUp(std::int16_t code) {
  handle({.kind = InputKind::KeyUp, .code = code});
}

void InputRecorder::menu(MenuId id) {
  handle({.kind = InputKind::Menu, .menu = id});
}

void InputRecorder::handle(InputEvent event) {
  event.pass = frm_.passesRun();
  // Keys the game ignores, and submenus, change nothing and are left out.
  const bool reachedGame =
      event.kind == InputKind::Menu ? isMenuCommand(event.menu) : isGameKey(event.code);
  const bool asksSpeed = event.kind == InputKind::Menu && event.menu == MenuId::mnuSnelheid;
  // Passed on before the game handles it: P waits in its box until the player closes it, and
  // a recording written as the game goes must hold the P while it waits.
  if (reachedGame && !asksSpeed)
    passOn(event);
  const bool speedItemWasEnabled = frm_.window.menu[MenuId::mnuSnelheid].Enabled;
  apply(frm_, event);
  if (asksSpeed) {
    // The answer is known once the box is closed: a Yes does nothing but disable the item.
    event.yes = speedItemWasEnabled && !frm_.window.menu[MenuId::mnuSnelheid].Enabled;
    passOn(event);
  }
}

void InputRecorder::passOn(const InputEvent& event) {
  if (sink_)
    sink_(event);
}

}  // namespace korvelin
