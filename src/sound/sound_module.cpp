// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_module.h"

#include <QFile>
#include <QLibrary>
#include <system_error>

namespace korvelin {

namespace {

// Where the module lies from the installed program: /usr/games -> /usr/lib/games/korvelin.
constexpr const char* kInstalledModules = "../lib/games/korvelin";

}  // namespace

// The error_code overload makes a failed look at the disk count as no file instead of throwing.
// The fallback path is folded as text only, so it is returned whether or not a module lies there.
std::filesystem::path soundModuleFile(const std::filesystem::path& executableFolder) {
  const std::filesystem::path beside = executableFolder / kSoundModuleName;
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error))
    return beside;
  return (executableFolder / kInstalledModules / kSoundModuleName).lexically_normal();
}

SoundModule::SoundModule(std::filesystem::path file, Warn warn)
    : file_(std::move(file)), warn_(std::move(warn)) {}

SoundBackend* SoundModule::backend() {
  if (opened_)
    return backend_.get();
  // Set before the attempt, so a failure is remembered too: later calls return the null backend
  // without a second try or warning.
  opened_ = true;
  // The end of this local object does not unload the library; only an explicit unload() would, so
  // the backend's code stays in memory.
  QLibrary library(QFile::decodeName(file_.c_str()));
  const auto make = reinterpret_cast<MakeSoundBackend>(library.resolve(kSoundModuleEntry));
  if (make == nullptr) {
    warn_("the sound module could not be opened (" + library.errorString().toStdString() +
          "); the game plays without sound");
    return nullptr;
  }
  backend_.reset(make());
  return backend_.get();
}

// Null when the module did not open, and also when its backend has no effect to give.
std::unique_ptr<SoundEffect> SoundModule::load(const std::string& path) {
  SoundBackend* const loaded = backend();
  return loaded != nullptr ? loaded->load(path) : nullptr;
}

void SoundModule::prepare() {
  if (SoundBackend* const loaded = backend())
    loaded->prepare();
}

}  // namespace korvelin
