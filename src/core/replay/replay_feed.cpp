// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/replay_feed.h"

namespace korvelin {

std::optional<InputEvent> ReplayFeed::next(std::uint64_t passesRun, bool gameRunning) {
  if (next_ == replay_.events.end())
    return std::nullopt;
  // With 12 passes run, an event of pass 12 is due and one of pass 13 waits. Events may share a
  // pass, so each call hands out one.
  if (next_->pass > passesRun && gameRunning)
    return std::nullopt;
  // Kept for answer(), which is asked after next_ has moved on.
  lastYes_ = next_->yes;
  return *next_++;
}

Answer ReplayFeed::answer(const Message& message) const {
  if (message.buttons == Buttons::Ok)
    return Answer::Ok;
  return lastYes_ ? Answer::Yes : Answer::No;
}

bool ReplayFeed::finished(std::uint64_t passesRun, bool gameRunning) const {
  return allHandedOut() && (passesRun >= replay_.end || !gameRunning);
}

}  // namespace korvelin
