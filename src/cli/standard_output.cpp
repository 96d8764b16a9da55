// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>

namespace korvelin {

// Characters gather in the 64 KiB buffer until it fills or is flushed; the first write error
// stays, so later calls return it too.
int StandardOutput::flush() {
  stream_.flush();
  buffer_.writeOut();
  return buffer_.error();
}

bool StandardOutput::Buffer::writeOut() {
  const char* at = pbase();
  // A short write moves on by what was taken, and an interrupted one is tried again.
  while (at < pptr() && error_ == 0) {
    const ssize_t wrote = ::write(STDOUT_FILENO, at, static_cast<std::size_t>(pptr() - at));
    if (wrote > 0)
      at += wrote;
    else if (wrote == 0 || errno != EINTR)
      error_ = wrote == 0 ? EIO : errno;
  }
  // Emptied even after a failure, which drops the unwritten bytes.
  setp(data_.data(), data_.data() + data_.size());
  return error_ == 0;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type c) {
  if (!writeOut())
    return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // Returning eof would mean failure, so a call without a character gives another value.
  return traits_type::not_eof(c);
}

}  // namespace korvelin
