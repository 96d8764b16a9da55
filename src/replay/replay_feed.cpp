// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/replay_feed.h"

namespace korvelin {

// Hands out the recorded events in order, one a call, each held back until its pass is reached;
// once the game no longer runs, the rest come without waiting.
std::optional<InputEvent> ReplayFeed::next(std::uint64_t passesRun, bool gameRunning) {
  if (handedOut_ == replay_.events.size())
    return std::nullopt;
  const InputEvent& event = replay_.events[handedOut_];
  if (event.pass > passesRun && gameRunning)
    return std::nullopt;
  ++handedOut_;
  return event;
}

bool ReplayFeed::finished(std::uint64_t passesRun, bool gameRunning) const {
  // A stopped game need not reach the end pass.
  return handedOut_ == replay_.events.size() && (passesRun >= replay_.end || !gameRunning);
}

}  // namespace korvelin
