// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the module the game opens for its sound.
#include <QtGlobal>
#include <type_traits>

#include "sound/qt_sound_player.h"
#include "sound/sound_module.h"

extern "C" Q_DECL_EXPORT korvelin::SoundBackend* korvelin_make_sound_backend() {
  return new korvelin::QtSoundBackend;
}

static_assert(std::is_same_v<decltype(&korvelin_make_sound_backend), korvelin::MakeSoundBackend>);
