// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "text/error_line.h"

namespace korvelin {

// One loaded sound, ready to play once.
class SoundEffect {
 public:
  virtual ~SoundEffect() = default;
  virtual void play() = 0;
  virtual void stop() = 0;
};

// Turns a WAV file into a playable effect; nullptr when there is nothing to play it on.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual std::unique_ptr<SoundEffect> load(const std::string& path) = 0;
  // Opens what playing needs ahead of the first effect, which would otherwise wait for it.
  virtual void prepare() {}
};

// The game's single sound channel: a new request cuts off the effect playing, and a missing
// file is silence. So is a file the audio layer could not play, which is reported once a run,
// however often it is asked for. Nothing here ever waits for a sound or asks whether one
// still plays.
class SoundChannel {
 public:
  // Tells the player on standard error.
  static void printWarning(const std::string& text) { printErrorLine(text); }

  using Warn = std::function<void(const std::string& text)>;
  explicit SoundChannel(SoundBackend& backend, Warn warn = printWarning)
      : backend_(backend), warn_(std::move(warn)) {}
  void play(const std::string& path);
  void prepare() { backend_.prepare(); }

 private:
  SoundBackend& backend_;
  Warn warn_;
  bool warned_ = false;
  std::unique_ptr<SoundEffect> current_;
};

}  // namespace korvelin
