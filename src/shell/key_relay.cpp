// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_relay.h"

namespace korvelin {

bool KeyRelay::press(std::int16_t code) {
  // Nothing may overtake an earlier event that still waits.
  if (waiting_.empty()) {
    sink_(true, code);
    return true;
  }
  waiting_.push_back({true, code});
  return false;
}

bool KeyRelay::release(std::int16_t code, bool deferred) {
  waiting_.push_back({false, code});
  if (!deferred)
    flush();
  return !deferred;
}

void KeyRelay::flush() {
  while (!waiting_.empty()) {
    const Event event = waiting_.front();
    waiting_.pop_front();
    sink_(event.down, event.code);
  }
}

}  // namespace korvelin
