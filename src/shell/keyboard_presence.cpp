// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/keyboard_presence.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <cstring>

namespace korvelin {

KeyboardPresence::KeyboardPresence() {
  // On other platforms no connection is made and present() keeps its initial true.
  if (!QGuiApplication::platformName().startsWith("wayland"))
    return;
  display_ = wl_display_connect(nullptr);
  if (display_ == nullptr)
    return;
  // Static because libwayland keeps the pointer to a listener and does not copy it.
  static const wl_registry_listener registryListener{&KeyboardPresence::announced,
                                                     &KeyboardPresence::withdrawn};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &registryListener, this);
  // Once for the seats, once more for what each can do.
  if (wl_display_roundtrip(display_) < 0 || wl_display_roundtrip(display_) < 0) {
    closeConnection();
    return;
  }
  // No slot can be connected yet, so the owner has to read present() once after construction;
  // changed() tells only of later changes.
  update();
  notifier_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &KeyboardPresence::readEvents);
}

KeyboardPresence::~KeyboardPresence() {
  closeConnection();
}

void KeyboardPresence::announced(void* data, wl_registry* registry, std::uint32_t name,
                                 const char* interface, std::uint32_t /*version*/) {
  if (std::strcmp(interface, wl_seat_interface.name) != 0)
    return;
  // The empty entry is the seat's name event, which exists from version 2 on; binding version 1
  // below keeps it from being called.
  static const wl_seat_listener seatListener{&KeyboardPresence::capabilities, nullptr};
  auto* self = static_cast<KeyboardPresence*>(data);
  auto* seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  self->seats_[name] = {seat};
  wl_seat_add_listener(seat, &seatListener, self);
}

// Called for globals of every kind, so a name that is not in the map is simply no seat.
void KeyboardPresence::withdrawn(void* data, wl_registry* /*registry*/, std::uint32_t name) {
  auto* self = static_cast<KeyboardPresence*>(data);
  const auto seat = self->seats_.find(name);
  if (seat == self->seats_.end())
    return;
  wl_seat_destroy(seat->second.proxy);
  self->seats_.erase(seat);
}

// The mask is the full new state, so it clears the flag as well as sets it: pointer and keyboard
// (1 | 2) gives true, pointer alone (1) gives false. Nothing is emitted here; update() does that
// after the whole batch.
void KeyboardPresence::capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
  auto* self = static_cast<KeyboardPresence*>(data);
  for (auto& [name, known] : self->seats_) {
    if (known.proxy == seat)
      known.keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  }
}

void KeyboardPresence::readEvents() {
  // A seat announced meanwhile is bound at once.
  if (wl_display_dispatch(display_) < 0 || wl_display_flush(display_) < 0)
    return closeConnection();
  update();
}

// One seat with a keyboard is enough, and moving it from one seat to another within a batch emits
// nothing.
void KeyboardPresence::update() {
  bool any = false;
  for (const auto& [name, seat] : seats_) any = any || seat.keyboard;
  if (any == present_)
    return;
  present_ = any;
  emit changed(present_);
}

// Without a connection nothing can be told apart: a keyboard counts as there, as elsewhere.
void KeyboardPresence::closeConnection() {
  notifier_.reset();
  // Proxies belong to the connection and must be destroyed before it is disconnected.
  for (const auto& [name, seat] : seats_) wl_seat_destroy(seat.proxy);
  seats_.clear();
  if (registry_ != nullptr)
    wl_registry_destroy(registry_);
  registry_ = nullptr;
  if (display_ != nullptr)
    wl_display_disconnect(display_);
  // The cleared members let the destructor run this again after a failed start or a lost
  // connection.
  display_ = nullptr;
  if (!present_) {
    present_ = true;
    emit changed(true);
  }
}

}  // namespace korvelin
