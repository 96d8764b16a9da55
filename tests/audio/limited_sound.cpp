// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the WAV files named on standard input, one a line, under the resource limit that its
// argument names, and ends at the end of its input: the game's sound under each limit. Exits
// with 77 where the limit cannot be made here: in the sanitizer build, whose own memory fills
// any address space and whose checks need descriptors of their own.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "audio/pulse_sound_backend.h"
#include "sound/sound_channel.h"

using namespace korvelin;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Every descriptor the limit allows is taken, as by a program that has run out of them, until
// the end, where the leak checker of the sanitizer build needs a few.
class AllDescriptorsTaken {
 public:
  AllDescriptorsTaken() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &limit);
    for (int taken; (taken = ::open("/dev/null", O_RDONLY)) >= 0;) last_ = taken;
  }
  ~AllDescriptorsTaken() {
    for (int taken = STDERR_FILENO + 1; taken <= last_; ++taken) ::close(taken);
  }

 private:
  int last_ = -1;
};

// Leaves `bytes` of address space beyond what the process holds now.
bool leaveAddressSpace(rlim_t bytes) {
  unsigned long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lu", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = pages * ::sysconf(_SC_PAGESIZE) + bytes;
  return pages > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string limit = argc > 1 ? argv[1] : "";
  if (kSanitized && limit != "file-size")
    return 77;
  std::optional<AllDescriptorsTaken> descriptors;
  PulseSoundBackend backend;
  SoundChannel channel(backend);
  if (limit == "descriptors-for-the-library") {
    descriptors.emplace();
  } else {
    std::string problem;
    AudioLibraries::open(problem);
    constexpr rlim_t kMiB = 1024 * 1024;
    if (limit == "descriptors-for-the-loop") {
      descriptors.emplace();
    } else if (limit == "address-space-for-a-thread") {
      // Less than a thread's stack.
      if (!leaveAddressSpace(kMiB))
        return 2;
    } else if (limit == "address-space-for-the-connection") {
      // Room for the thread, not for libpulse's 64 MiB memory pool.
      if (!leaveAddressSpace(24 * kMiB))
        return 2;
    } else if (limit == "file-size") {
      // libpulse's shared memory is a file that is made 64 MiB long.
      signal(SIGXFSZ, SIG_IGN);
      rlimit small{kMiB, kMiB};
      setrlimit(RLIMIT_FSIZE, &small);
    } else if (!limit.empty()) {
      std::cerr << "no such limit: " << limit << '\n';
      return 2;
    }
  }
  backend.prepare();
  for (std::string path; std::getline(std::cin, path);) channel.play(path);
  descriptors.reset();
  return 0;
}
