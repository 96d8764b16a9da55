// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <optional>

#include "sound/sound_channel.h"

namespace korvelin {

// Plays effects through QSoundEffect; silent on a machine without an audio output, so that
// the audio layer is never asked to open a device it would only warn about. The audio layer's
// own warnings are kept off standard error: a missing output is said in one line of ours. The
// audio layer is first asked when prepared or at the first effect, not at start-up.
class QtSoundBackend : public SoundBackend {
 public:
  QtSoundBackend();
  ~QtSoundBackend() override;
  QtSoundBackend(const QtSoundBackend&) = delete;
  QtSoundBackend& operator=(const QtSoundBackend&) = delete;

  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override;

 private:
  QUrl source(const std::string& path);

  QtMessageHandler previousHandler_;
  std::optional<bool> hasOutput_;
  // Links with plain names to files whose names the toolkit cannot spell (not UTF-8).
  std::optional<QTemporaryDir> links_;
  std::map<std::string, QString> linkNames_;
};

}  // namespace korvelin
