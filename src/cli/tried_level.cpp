// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tried_level.h"

#include <fcntl.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <streambuf>
#include <vector>

#include "cli/translation.h"
#include "levels/level_file.h"
#include "levels/level_limits.h"
#include "text/file_problem.h"

namespace korvelin {

namespace {

namespace fs = std::filesystem;

// Hands a file's bytes to the level reader, and each of them to the digest on the way: the
// digest is of the very bytes the bricks come from, read once.
class DigestingReader : public std::streambuf {
 public:
  explicit DigestingReader(int file) : file_(file) { sha256_init(&context_); }

  // Takes what the level reader left of the file into the digest too. Gives the error number
  // of a read that failed, or 0.
  int finish(Sha256Digest& digest) {
    while (underflow() != traits_type::eof()) setg(eback(), egptr(), egptr());
    sha256_digest(&context_, digest.size(), digest.data());
    return error_;
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr())
      return traits_type::to_int_type(*gptr());
    if (done_)
      return traits_type::eof();
    ssize_t got = 0;
    do {
      got = ::read(file_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      done_ = true;
      error_ = got < 0 ? errno : 0;
      return traits_type::eof();
    }
    sha256_update(&context_, static_cast<std::size_t>(got),
                  reinterpret_cast<const std::uint8_t*>(buffer_.data()));
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
  }

 private:
  int file_;
  sha256_ctx context_{};
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  bool done_ = false;
  int error_ = 0;
};

// Reads `file` once, its bricks and the digest of all its bytes; empty, with the reason, when
// it cannot be read.
std::optional<TriedLevel> readOnce(const fs::path& file, std::string& reason) {
  if (const auto problem = readProblem(file)) {
    reason = *problem;
    return std::nullopt;
  }
  const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (handle < 0) {
    reason = systemReason(errno);
    return std::nullopt;
  }
  DigestingReader reader(handle);
  std::istream in(&reader);
  LevelRead read = readLevel(in, kMaxLevelBricks);
  Sha256Digest digest{};
  const int error = reader.finish(digest);
  ::close(handle);
  if (error != 0) {
    reason = systemReason(error);
    return std::nullopt;
  }
  return TriedLevel{{file, digest},
                    std::make_shared<const std::vector<BrickRecord>>(std::move(read.bricks))};
}

}  // namespace

std::optional<TriedLevel> readTriedLevel(const fs::path& file, std::string& error) {
  std::string reason;
  std::error_code failure;
  const fs::path name = fs::canonical(file, failure);
  std::optional<TriedLevel> level;
  if (failure)
    reason = failure.message();
  else
    level = readOnce(name, reason);
  if (!level)
    error = formatText(_("cannot read the level file %1: %2"), {file.string(), reason});
  return level;
}

std::optional<TriedLevel> readRecordedLevel(const PlayedLevel& recorded, std::string& error) {
  std::string reason;
  std::optional<TriedLevel> level = readOnce(recorded.file, reason);
  const std::string name = fileNameField(recorded.file);
  if (!level) {
    error =
        formatText(_("cannot read the level file the game was played on, %1: %2"), {name, reason});
  } else if (level->played.digest != recorded.digest) {
    error = formatText(_("the level file the game was played on, %1, has changed since: its "
                         "SHA-256 digest is %2, not %3"),
                       {name, digestText(level->played.digest), digestText(recorded.digest)});
    level.reset();
  }
  return level;
}

}  // namespace korvelin
