// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace korvelin::editor {

// Runs `write` with files limited to `bytes` and SIGXFSZ ignored, as the programs run: a write
// past the limit fails with EFBIG as a full disk fails with ENOSPC, without needing a full disk.
template <typename Write>
auto withFileSizeLimit(rlim_t bytes, Write write) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  struct Restore {
    rlimit limit;
    decltype(previous) handler;
    ~Restore() {
      setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, handler);
    }
  } restore{limit, previous};
  return write();
}

}  // namespace korvelin::editor
