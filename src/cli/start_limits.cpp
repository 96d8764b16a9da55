// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/start_limits.h"

#include <dirent.h>
#include <sys/resource.h>

#include <array>

namespace korvelin {

namespace {

// Measured with both programs in full use (the game recording with sound, every window and
// box; the editor with its test play, file dialog and help) they hold at most about 30
// descriptors at once; the rest is room for what a desktop adds (input methods, accessibility,
// a graphics driver).
constexpr std::uint64_t kDescriptors = 64;
// The programs reserve far more address space than they use: the C library keeps 64 MiB for
// each thread's heap, a thread's stack takes 8 MiB, the sound library maps its 64 MiB pool and
// the server's, a graphics driver maps its own libraries. Below this some of those fail, and
// not all failures are caught below us.
constexpr std::uint64_t kAddressSpace = std::uint64_t{1024} << 20;

std::uint64_t openDescriptors() {
  std::uint64_t open = 0;
  if (DIR* folder = ::opendir("/proc/self/fd")) {
    while (const dirent* entry = ::readdir(folder)) {
      if (entry->d_name[0] != '.')
        ++open;
    }
    ::closedir(folder);
    --open;  // the folder's own
  }
  return open;
}

// Raises the soft limit of `resource` to `needed` where the hard limit allows; gives the limit
// that stands afterwards.
std::uint64_t raised(int resource, std::uint64_t needed) {
  rlimit limit = {};
  if (::getrlimit(resource, &limit) != 0)
    return needed;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed)
    return needed;
  const rlim_t wanted =
      limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= needed ? needed : limit.rlim_max;
  if (wanted > limit.rlim_cur) {
    limit.rlim_cur = wanted;
    ::setrlimit(resource, &limit);
    ::getrlimit(resource, &limit);
  }
  return limit.rlim_cur;
}

}  // namespace

std::optional<StartLimit> raiseStartLimits() {
  struct Need {
    StartLimit::Kind kind;
    int resource;
    std::uint64_t needed;
  };
  const std::array needs = {
      Need{StartLimit::Kind::Descriptors, RLIMIT_NOFILE, openDescriptors() + kDescriptors},
      Need{StartLimit::Kind::AddressSpace, RLIMIT_AS, kAddressSpace},
      Need{StartLimit::Kind::DataSize, RLIMIT_DATA, kAddressSpace},
  };
  for (const Need& need : needs) {
    if (const std::uint64_t allowed = raised(need.resource, need.needed); allowed < need.needed)
      return StartLimit{need.kind, allowed, need.needed};
  }
  return std::nullopt;
}

const char* ulimitOption(StartLimit::Kind kind) {
  switch (kind) {
    case StartLimit::Kind::Descriptors:
      return "-n";
    case StartLimit::Kind::AddressSpace:
      return "-v";
    case StartLimit::Kind::DataSize:
      return "-d";
  }
  return "";
}

}  // namespace korvelin
