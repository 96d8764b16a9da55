// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "game/menu.h"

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
// the passes since the one before, then the input itself in one byte.
class InputEvents {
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
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    friend class InputEvents;
    Iterator(const std::uint8_t* at, const std::uint8_t* end);
    void decode();

    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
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
  Iterator begin() const { return {bytes_.data(), bytes_.data() + bytes_.size()}; }
  Iterator end() const {
    const std::uint8_t* end = bytes_.data() + bytes_.size();
    return {end, end};
  }

  bool operator==(const InputEvents& other) const { return bytes_ == other.bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t size_ = 0;
  std::uint64_t lastPass_ = 0;
};

// A whole game's inputs, and the pass count it ran to.
struct Replay {
  InputEvents events;
  std::uint64_t end = 0;

  bool operator==(const Replay&) const = default;
};

// The keys the game listens to; no other key changes anything.
bool isGameKey(int code);
// The menu items that are commands, rather than submenus or separators.
bool isMenuCommand(MenuId id);

// Hands an input to the game.
void apply(frmMorvane& frm, const InputEvent& event);

}  // namespace korvelin
