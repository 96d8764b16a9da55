// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace korvelin {

// Standard output written straight to its file descriptor, keeping the reason the first write
// failed (a full disk, a closed descriptor), which the C library's buffer can lose on the way.
// After a failure the rest of the output is dropped and the stream reports failure.
class StandardOutput {
 public:
  StandardOutput() : stream_(&buffer_) {}
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  std::ostream& stream() { return stream_; }
  // Pushes out what waits; the error number of the first write that failed, or 0.
  int flush();

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer() { setp(data_.data(), data_.data() + data_.size()); }
    int error() const { return error_; }
    bool writeOut();

   protected:
    int_type overflow(int_type c) override;
    int sync() override { return writeOut() ? 0 : -1; }

   private:
    std::array<char, 64 * 1024> data_;
    int error_ = 0;
  };

  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace korvelin
