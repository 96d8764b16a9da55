// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_libraries.h"

#include <dlfcn.h>

#include <memory>

namespace korvelin {

namespace {

std::unique_ptr<AudioLibraries> load() {
  void* pulse = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
  if (pulse == nullptr)
    return nullptr;
  auto libraries = std::make_unique<AudioLibraries>();
  bool complete = true;
  const auto find = [&](auto& function, const char* name) {
    void* symbol = ::dlsym(pulse, name);
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    complete = complete && symbol != nullptr;
  };
#define KORVELIN_AUDIO_FUNCTION(name) find(libraries->name, #name);
  KORVELIN_AUDIO_FUNCTIONS(KORVELIN_AUDIO_FUNCTION)
#undef KORVELIN_AUDIO_FUNCTION
  return complete ? std::move(libraries) : nullptr;
}

}  // namespace

const AudioLibraries* AudioLibraries::open() {
  static const std::unique_ptr<AudioLibraries> libraries = load();
  return libraries.get();
}

}  // namespace korvelin
