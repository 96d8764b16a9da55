// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "sound/sound_channel.h"

namespace korvelin {

// The audio layer lives in a module of its own, opened at the first prepare() or effect: linked
// into the program, its twenty-odd libraries (the toolkit's multimedia, the sound server's
// client, the codecs) would be opened by the loader before the first window could come.
inline constexpr const char* kSoundModuleName = "korvelin-sound.so";
// The module's one exported function; the caller owns the backend it returns.
inline constexpr const char* kSoundModuleEntry = "korvelin_make_sound_backend";
using MakeSoundBackend = SoundBackend* (*)();

// Where the module lies: beside the program in a build, in the installed library folder
// otherwise.
std::filesystem::path soundModuleFile(const std::filesystem::path& executableFolder);

// Forwards to the module's backend; silent, with one line said, when the module cannot be
// opened. The module stays open until the program ends, as its effects may outlive the backend.
class SoundModule : public SoundBackend {
 public:
  using Warn = std::function<void(const std::string& text)>;
  explicit SoundModule(std::filesystem::path file, Warn warn = warnOnStandardError);

  std::unique_ptr<SoundEffect> load(const std::string& path) override;
  void prepare() override;

 private:
  SoundBackend* backend();

  std::filesystem::path file_;
  Warn warn_;
  bool opened_ = false;
  std::unique_ptr<SoundBackend> backend_;
};

}  // namespace korvelin
