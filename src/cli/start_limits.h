// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/command_line.h"

namespace korvelin {

// A resource limit set too low for a program with windows to run under. Below these the
// toolkit and the libraries under it fail in ways no program can catch: a thread that cannot
// start leaves the toolkit waiting for ever, a pipe that cannot be made aborts its event loop,
// a picture without memory is drawn as nothing. So a program is refused at once, with its
// reason, rather than started into one of those.
struct StartLimit {
  enum class Kind { Descriptors, AddressSpace, DataSize, Processes, Stack };
  Kind kind;
  std::uint64_t allowed;  // what the limit leaves: descriptors, bytes, or processes
  std::uint64_t needed;
};

// Raises the soft limits that stand below what a program with windows needs, as far as their
// hard limits allow, and gives the first that still stands too low; nothing when all are
// enough. Raised limits are inherited by what the program starts.
std::optional<StartLimit> raiseStartLimits();

// The shell's option that sets the limit: "-n" for `ulimit -n`.
const char* ulimitOption(StartLimit::Kind kind);

// The line that refuses to start `program` under `limit`: what the system allows, the shell's
// option that sets it, and what the program needs.
std::string limitMessage(const StartLimit& limit, Program program);

}  // namespace korvelin
