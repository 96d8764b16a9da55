// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/start_limits.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli/translation.h"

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
// The programs run up to 8 threads (the toolkit's event and accessibility threads, the sound
// library's, a file dialog's); a thread that cannot start leaves the toolkit waiting for it.
constexpr std::uint64_t kThreads = 16;
// The toolkit's deepest calls (laying out a window, parsing a picture) need more than 32 KiB
// and run in 128 KiB; a thread's stack is as large as this limit, fixed when the program starts.
constexpr std::uint64_t kStack = std::uint64_t{256} << 10;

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

// The threads the user runs, all programs together: the count that a limit on processes
// (`ulimit -u`) holds.
std::uint64_t usersThreads() {
  std::uint64_t threads = 0;
  DIR* processes = ::opendir("/proc");
  if (processes == nullptr)
    return 0;
  const uid_t user = ::getuid();
  while (const dirent* entry = ::readdir(processes)) {
    const std::string process = std::string("/proc/") + entry->d_name;
    struct stat owner = {};
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9' || ::stat(process.c_str(), &owner) != 0 ||
        owner.st_uid != user)
      continue;
    std::ifstream status(process + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("Threads:")) {
        threads += std::strtoull(line.c_str() + 8, nullptr, 10);
        break;
      }
    }
  }
  ::closedir(processes);
  return threads;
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
  std::vector<Need> needs = {
      {StartLimit::Kind::Descriptors, RLIMIT_NOFILE, openDescriptors() + kDescriptors},
      {StartLimit::Kind::AddressSpace, RLIMIT_AS, kAddressSpace},
      {StartLimit::Kind::DataSize, RLIMIT_DATA, kAddressSpace},
  };
  // Root's processes are not counted against it.
  if (::getuid() != 0)
    needs.push_back({StartLimit::Kind::Processes, RLIMIT_NPROC, usersThreads() + kThreads});
  for (const Need& need : needs) {
    if (const std::uint64_t allowed = raised(need.resource, need.needed); allowed < need.needed)
      return StartLimit{need.kind, allowed, need.needed};
  }
  // Raised now, the stack limit would grow the first thread's stack only.
  rlimit stack = {};
  if (::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY &&
      stack.rlim_cur < kStack)
    return StartLimit{StartLimit::Kind::Stack, stack.rlim_cur, kStack};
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
    case StartLimit::Kind::Processes:
      return "-u";
    case StartLimit::Kind::Stack:
      return "-s";
  }
  return "";
}

namespace {

// One figure of a limit: "64 open files", "256 KiB of stack".
std::string limitFigure(StartLimit::Kind kind, std::uint64_t value) {
  using Kind = StartLimit::Kind;
  const std::uint64_t shown = kind == Kind::Stack                                    ? value >> 10
                              : kind == Kind::AddressSpace || kind == Kind::DataSize ? value >> 20
                                                                                     : value;
  const std::string number = std::to_string(shown);
  switch (kind) {
    case Kind::Descriptors:
      return formatText(ngettext("%1 open file", "%1 open files", shown), {number});
    case Kind::Processes:
      return formatText(ngettext("%1 process of the user", "%1 processes of the user", shown),
                        {number});
    case Kind::Stack:
      return formatText(_("%1 KiB of stack"), {number});
    case Kind::AddressSpace:
      return formatText(_("%1 MiB of address space"), {number});
    case Kind::DataSize:
      return formatText(_("%1 MiB of data"), {number});
  }
  return number;
}

}  // namespace

std::string limitMessage(const StartLimit& limit, Program program) {
  const std::string allowed = limitFigure(limit.kind, limit.allowed);
  const std::string needed = limitFigure(limit.kind, limit.needed);
  return program == Program::Game
             ? formatText(_("the system allows %1 (ulimit %2), and the game needs %3"),
                          {allowed, ulimitOption(limit.kind), needed})
             : formatText(_("the system allows %1 (ulimit %2), and the editor needs %3"),
                          {allowed, ulimitOption(limit.kind), needed});
}

}  // namespace korvelin
