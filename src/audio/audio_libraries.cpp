// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/audio_libraries.h"

#include <dlfcn.h>

#include <memory>

namespace korvelin {

namespace {

// The loader's own words give the cause: the library or one it needs missing, a full
// descriptor table, a lack of memory.
std::unique_ptr<AudioLibraries> load(std::string& problem) {
  void* pulse = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
  if (pulse == nullptr) {
    const char* why = ::dlerror();
    problem = why != nullptr ? why : "libpulse.so.0 cannot be opened";
    return nullptr;
  }
  auto libraries = std::make_unique<AudioLibraries>();
  const auto find = [&](auto& function, const char* name) {
    void* symbol = ::dlsym(pulse, name);
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    if (symbol == nullptr && problem.empty())
      problem = std::string("libpulse.so.0 has no ") + name;
  };
#define KORVELIN_AUDIO_FUNCTION(name) find(libraries->name, #name);
  KORVELIN_AUDIO_FUNCTIONS(KORVELIN_AUDIO_FUNCTION)
#undef KORVELIN_AUDIO_FUNCTION
  return problem.empty() ? std::move(libraries) : nullptr;
}

}  // namespace

const AudioLibraries* AudioLibraries::open(std::string& problem) {
  static std::string why;
  static const std::unique_ptr<AudioLibraries> libraries = load(why);
  problem = why;
  return libraries.get();
}

}  // namespace korvelin
