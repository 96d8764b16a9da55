// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace korvelin {

// Hands key events to the game in the order they came. X11 repeats a held key as
// release-and-press pairs that Qt does not always flag, so a release waits until the next pass
// is due, and anything after it waits behind it; a press that follows in time undoes it before
// the pass can see the key let go.
class KeyRelay {
 public:
  using Sink = std::function<void(bool down, std::int16_t code)>;
  explicit KeyRelay(Sink sink) : sink_(std::move(sink)) {}

  // Each returns whether it passed anything on.
  bool press(std::int16_t code);
  // `deferred`: a pass will come to settle the release; without one it is passed on at once.
  bool release(std::int16_t code, bool deferred);
  // Passes on everything that waits, in order.
  void flush();
  bool waiting() const { return !waiting_.empty(); }

 private:
  struct Event {
    bool down;
    std::int16_t code;
  };
  Sink sink_;
  std::deque<Event> waiting_;
};

}  // namespace korvelin
