// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/program_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <string>

#include "text/error_line.h"

namespace korvelin {

namespace {

void holdClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
      continue;
    // The lowest free number is the closed stream's own.
    const int holder = ::open("/dev/null", O_RDONLY);
    if (holder >= 0 && holder != stream)
      ::close(holder);
  }
}

}  // namespace

int runProgram(std::string_view program, std::string_view failure,
               const std::function<int()>& body) {
  holdClosedStandardStreams();
  // A file grown past `ulimit -f` is a write that fails with EFBIG, which every writer handles
  // as it handles a full disk, not a signal that ends the program with its work.
  std::signal(SIGXFSZ, SIG_IGN);
  // Likewise a pipe whose reader went away (a terminal closed under the editor, `| head` after
  // a trace): the write fails with EPIPE and is reported like any other, where the signal would
  // end the program with its work.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return body();
  } catch (const std::exception& error) {
    printErrorLine(std::string(failure) + ": " + error.what(), program);
  } catch (...) {
    printErrorLine(failure, program);
  }
  return 1;
}

}  // namespace korvelin
