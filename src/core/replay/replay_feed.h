// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/platform.h"
#include "replay/input_event.h"

namespace korvelin {

// Hands out a replay's events as their passes come round.
class ReplayFeed {
 public:
  explicit ReplayFeed(Replay replay) : replay_(std::move(replay)), next_(replay_.events.begin()) {}
  // Its place in the events points into its own copy of them.
  ReplayFeed(const ReplayFeed&) = delete;
  ReplayFeed& operator=(const ReplayFeed&) = delete;

  // The next event due after `passesRun` passes. While no game runs no pass can come, so the
  // next event is due at once then.
  std::optional<InputEvent> next(std::uint64_t passesRun, bool gameRunning);
  // What the player answered, in the recorded game, to the box the last event handed out
  // opens: OK to a message, the recorded yes or no to a question.
  Answer answer(const Message& message) const;
  // True once every event is handed out and the replay's last pass has come, or cannot come.
  bool finished(std::uint64_t passesRun, bool gameRunning) const;
  // True once every event is handed out.
  bool allHandedOut() const { return next_ == replay_.events.end(); }
  // The passes the recorded game ran in all.
  std::uint64_t end() const { return replay_.end; }

 private:
  Replay replay_;
  InputEvents::Iterator next_;
  bool lastYes_ = false;
};

}  // namespace korvelin
