// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/input_event.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/frm_morvane.h"

namespace korvelin {

namespace {

// Keeps a game's inputs as packed bytes and reads them back one at a time. push_back writes the
// passes since lastPass_ and then the byte from packedInput; Iterator::decode undoes both, adding
// each difference to the pass it decoded before. Both sides number the keys by their place in
// kGameKeys, so they must share this table and the bounds below it. apply hands an unpacked input
// to the game.
constexpr std::array<std::int16_t, 6> kGameKeys{kKeySpace, kKeyLeft, kKeyUp,
                                                kKeyRight, kKeyP,    kKeyV};

// The one byte of a packed input: a key press, a key release, or a menu command with the
// answer to its question.
constexpr int kFirstKeyUp = kGameKeys.size();
// With six keys, 0 to 5 are presses, 6 to 11 releases, and from 12 on each menu item takes two
// values, the odd one meaning yes.
constexpr int kFirstMenu = 2 * kGameKeys.size();
// Ten bytes carry any pass count, one more the input.
constexpr std::size_t kMaxPackedSize = 11;
constexpr std::size_t kStorageChunkSize = 64 * 1024;

int packedInput(const InputEvent& event) {
  if (event.kind == InputKind::Menu) {
    if (!isMenuCommand(event.menu) || (event.yes && event.menu != MenuId::mnuSnelheid))
      throw std::invalid_argument("not a menu command of the game");
    return kFirstMenu + 2 * static_cast<int>(event.menu) + (event.yes ? 1 : 0);
  }
  const auto key = std::find(kGameKeys.begin(), kGameKeys.end(), event.code);
  if (key == kGameKeys.end() || event.yes)
    throw std::invalid_argument("not a key of the game");
  const int index = static_cast<int>(key - kGameKeys.begin());
  return event.kind == InputKind::KeyDown ? index : kFirstKeyUp + index;
}

}  // namespace

InputEvents::InputEvents(std::initializer_list<InputEvent> events) {
  for (const InputEvent& event : events) push_back(event);
}

// packedInput throws before any member changes, so a refused input leaves the list as it was.
void InputEvents::push_back(const InputEvent& event) {
  if (event.pass < lastPass_)
    throw std::invalid_argument("the pass counts go back");
  std::array<std::uint8_t, kMaxPackedSize> packed;
  std::size_t length = 0;
  // The passes since the last input, seven bits a byte, the high bit saying more follow.
  for (std::uint64_t delta = event.pass - lastPass_;; delta >>= 7) {
    if (delta < 0x80) {
      packed[length++] = static_cast<std::uint8_t>(delta);
      break;
    }
    // A difference of 300 becomes 0xac 0x02: the low seven bits with the high bit set, then 300 >>
    // 7 = 2.
    packed[length++] = static_cast<std::uint8_t>(delta | 0x80);
  }
  packed[length++] = static_cast<std::uint8_t>(packedInput(event));
  // Where a chunk ends depends only on the inputs pushed so far, so equal lists have equal chunks,
  // which operator== relies on.
  if (chunks_.empty() || chunks_.back().size() + length > kStorageChunkSize) {
    chunks_.emplace_back().reserve(kStorageChunkSize);
  }
  chunks_.back().insert(chunks_.back().end(), packed.begin(), packed.begin() + length);
  lastPass_ = event.pass;
  ++size_;
}

InputEvents::Iterator::Iterator(const Chunks& chunks, std::size_t chunk)
    : chunks_(&chunks), chunk_(chunk), nextChunk_(chunk) {
  decode();
}

InputEvents::Iterator& InputEvents::Iterator::operator++() {
  chunk_ = nextChunk_;
  at_ = nextAt_;
  decode();
  return *this;
}

InputEvents::Iterator InputEvents::Iterator::operator++(int) {
  Iterator before = *this;
  ++*this;
  return before;
}

void InputEvents::Iterator::decode() {
  if (chunk_ == chunks_->size())
    return;
  const std::vector<std::uint8_t>& bytes = (*chunks_)[chunk_];
  std::size_t at = at_;
  std::uint64_t delta = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = bytes[at++];
    delta |= std::uint64_t{byte & 0x7fu} << shift;
    if (byte < 0x80)
      break;
  }
  const int input = bytes[at++];
  // When the chunk is used up, the next place is the start of the following chunk; after the last
  // input that equals end().
  nextChunk_ = at == bytes.size() ? chunk_ + 1 : chunk_;
  nextAt_ = at == bytes.size() ? 0 : at;
  // Taken before event_ is overwritten, as event_ still holds the previous input's pass.
  const std::uint64_t pass = event_.pass + delta;
  if (input >= kFirstMenu) {
    event_ = {.pass = pass,
              .kind = InputKind::Menu,
              .menu = static_cast<MenuId>((input - kFirstMenu) / 2),
              .yes = (input - kFirstMenu) % 2 == 1};
  } else {
    const bool up = input >= kFirstKeyUp;
    event_ = {.pass = pass,
              .kind = up ? InputKind::KeyUp : InputKind::KeyDown,
              .code = kGameKeys[up ? input - kFirstKeyUp : input]};
  }
}

bool isGameKey(int code) {
  return std::find(kGameKeys.begin(), kGameKeys.end(), code) != kGameKeys.end();
}

bool isMenuCommand(MenuId id) {
  // An item not listed here counts as a command, so a new submenu or separator has to be added.
  switch (id) {
    case MenuId::mnuMenu:
    case MenuId::mnuReeks:
    case MenuId::mnuOpties:
    case MenuId::mnuNiveau:
    case MenuId::tussenlijn1:
    case MenuId::tussenlijn2:
    case MenuId::tussenlijn3:
    case MenuId::tussenlijn4:
      return false;
    default:
      return true;
  }
}

// event.yes is not handed on; runHeadless answers the question through the platform's answerer.
void apply(frmMorvane& frm, const InputEvent& event) {
  switch (event.kind) {
    case InputKind::KeyDown:
      return frm.keyDown(event.code);
    case InputKind::KeyUp:
      return frm.keyUp(event.code);
    case InputKind::Menu:
      return frm.menu(event.menu);
  }
}

}  // namespace korvelin
