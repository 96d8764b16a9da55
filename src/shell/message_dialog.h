// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/platform.h"

namespace korvelin {

// Asks the player a question in a modal box; tests put a scripted one in its place.
class MessageDialog {
 public:
  virtual ~MessageDialog() = default;
  virtual Answer ask(const Message& message) = 0;
};

// A QMessageBox with the game's own button captions, whatever the translations installed.
class QtMessageDialog : public MessageDialog {
 public:
  Answer ask(const Message& message) override;
};

}  // namespace korvelin
