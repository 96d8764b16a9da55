// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include "game/menu.h"
#include "replay/played_level.h"

namespace korvelin {

class frmMorvane;

enum class InputKind { KeyDown, KeyUp, Menu };

// One input that reached the game, after `pass` passes.
struct InputEvent {
  std::uint64_t pass = 0;
  InputKind kind = InputKind::KeyDown;
  std::int16_t code = 0;           // for keys: the virtual-key code
  MenuId menu = MenuId::mnuStart;  // for menu commands
  bool yes = false;                // the answer to the speed question of mnuSnelheid

  bool operator==(const InputEvent&) const = default;
};

// A game's inputs in order. A long replay holds millions, so each is packed into a few bytes:
// the passes since the one before, then the input itself in one byte. The bytes are kept in
// chunks that are never moved, so the list grows without ever holding two copies of itself.
class InputEvents {
  using Chunks = std::vector<std::vector<std::uint8_t>>;

 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = InputEvent;
    using difference_type = std::ptrdiff_t;
    using pointer = const InputEvent*;
    using reference = const InputEvent&;

    Iterator() = default;
    const InputEvent& operator*() const { return event_; }
    const InputEvent* operator->() const { return &event_; }
    Iterator& operator++();
    Iterator operator++(int);
    bool operator==(const Iterator& other) const {
      return chunk_ == other.chunk_ && at_ == other.at_;
    }

   private:
    friend class InputEvents;
    Iterator(const Chunks& chunks, std::size_t chunk);
    void decode();

    const Chunks* chunks_ = nullptr;
    std::size_t chunk_ = 0;  // where the current input starts
    std::size_t at_ = 0;
    std::size_t nextChunk_ = 0;  // where the next one starts
    std::size_t nextAt_ = 0;
    InputEvent event_;
  };

  InputEvents() = default;
  InputEvents(std::initializer_list<InputEvent> events);

  // Only inputs that reach the game, in the order of their passes, can be kept; any other
  // throws std::invalid_argument.
  void push_back(const InputEvent& event);
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint64_t lastPass() const { return lastPass_; }
  Iterator begin() const { return {chunks_, 0}; }
  Iterator end() const { return {chunks_, chunks_.size()}; }

  bool operator==(const InputEvents& other) const { return chunks_ == other.chunks_; }

 private:
  Chunks chunks_;  // an input never spans two chunks
  std::size_t size_ = 0;
  std::uint64_t lastPass_ = 0;
};

// A whole game's inputs, the pass count it ran to, and the level it was played on when that was
// one level file (--play-level) rather than the program folder's series.
struct Replay {
  InputEvents events;
  std::uint64_t end = 0;
  std::optional<PlayedLevel> level;

  bool operator==(const Replay&) const = default;
};

// The keys the game listens to; no other key changes anything.
bool isGameKey(int code);
// The menu items that are commands, rather than submenus or separators.
bool isMenuCommand(MenuId id);

// Hands an input to the game.
void apply(frmMorvane& frm, const InputEvent& event);

}  // namespace korvelin
