// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

namespace korvelin {

// Runs the body of a program's main, with SIGXFSZ and SIGPIPE ignored. A standard stream that was
// closed is taken by /dev/null, opened for reading only: output there still fails, as it would
// have, but no file the program opens can take the stream's place. The last guard: an exception
// that nothing else caught ends the program with one line on standard error, `failure` and what the
// exception says, and status 1, never with an abort.
int runProgram(std::string_view program, std::string_view failure,
               const std::function<int()>& body);

}  // namespace korvelin
