// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/platform.h"

namespace korvelin {

// The game's message boxes, word for word.
Message pauseMessage();
Message helpMessage();
Message speedMessage();

}  // namespace korvelin
