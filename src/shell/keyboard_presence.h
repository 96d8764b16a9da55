// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <map>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;

namespace korvelin {

// Whether the desktop has a keyboard at all. Under Wayland a keyboard that goes away (a KVM
// switch, a keyboard unplugged) takes the keyboard focus with it, and the toolkit reports that
// as the program losing the focus, as if the player had gone to another program; the
// compositor's seats tell the two apart. The toolkit does not say what its seats can do, so
// they are asked over a small connection of our own. Elsewhere a keyboard is always there.
class KeyboardPresence : public QObject {
  Q_OBJECT

 public:
  KeyboardPresence();
  ~KeyboardPresence() override;
  KeyboardPresence(const KeyboardPresence&) = delete;
  KeyboardPresence& operator=(const KeyboardPresence&) = delete;

  bool present() const { return present_; }

 signals:
  // A keyboard came or went.
  void changed(bool present);

 private:
  static void announced(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t version);
  static void withdrawn(void* data, wl_registry* registry, std::uint32_t name);
  static void capabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
  void readEvents();
  void update();
  void closeConnection();

  struct Seat {
    wl_seat* proxy;
    bool keyboard = false;
  };
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  std::map<std::uint32_t, Seat> seats_;  // by the global's name
  std::unique_ptr<QSocketNotifier> notifier_;
  bool present_ = true;
};

}  // namespace korvelin
