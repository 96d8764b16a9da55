// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/input_recorder.h"

#include "game/game_state.h"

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
  const bool speedItemWasEnabled = frm_.window.menu[MenuId::mnuSnelheid].Enabled;
  apply(frm_, event);
  // Keys the game ignores, and submenus, change nothing and are left out.
  const bool reachedGame =
      event.kind == InputKind::Menu ? isMenuCommand(event.menu) : isGameKey(event.code);
  if (!reachedGame)
    return;
  // A Yes to the speed question does nothing but disable its item.
  event.yes = event.kind == InputKind::Menu && event.menu == MenuId::mnuSnelheid &&
              speedItemWasEnabled && !frm_.window.menu[MenuId::mnuSnelheid].Enabled;
  if (sink_)
    sink_(event);
}

}  // namespace korvelin
