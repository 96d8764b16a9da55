// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "replay/replay_file.h"

namespace korvelin {

namespace {

namespace fs = std::filesystem;

// A recording cut short is never overwritten: the next one beside it takes the next number.
constexpr int kMaxTemporaryFiles = 100;

std::string reason(int error) {
  return std::strerror(error);
}

fs::path temporaryName(const fs::path& target, int number) {
  fs::path name = target;
  name += number == 1 ? ".part" : "." + std::to_string(number) + ".part";
  return name;
}

// The file a symbolic link points to is the one replaced, not the link.
fs::path resolved(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error))
    return target;
  const fs::path real = fs::weakly_canonical(target, error);
  return error ? target : real;
}

void syncFolder(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0)
    return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

std::unique_ptr<RecordingFile> RecordingFile::open(const fs::path& requested, Report report,
                                                   std::string& error) {
  const fs::path target = resolved(requested);
  const auto refuse = [&](const std::string& why) {
    error = "cannot write the recording to " + requested.string() + ": " + why;
    return nullptr;
  };
  struct stat existing = {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode))
    return refuse("it is a folder");
  if (exists && ::access(target.c_str(), W_OK) != 0)
    return refuse(reason(errno));

  int file = -1;
  fs::path temporary;
  for (int number = 1; file < 0; ++number) {
    if (number > kMaxTemporaryFiles)
      return refuse("too many recordings cut short lie beside it");
    temporary = temporaryName(target, number);
    file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (file < 0 && errno != EEXIST)
      return refuse(reason(errno));
  }
  // The new recording keeps the permissions of the one it replaces.
  if (exists)
    ::fchmod(file, existing.st_mode & 07777);
  std::unique_ptr<RecordingFile> recording(
      new RecordingFile(target, temporary, file, std::move(report)));
  recording->pending_ = kReplayHeader;
  if (int failure = 0; !recording->writePending(failure)) {
    ::unlink(temporary.c_str());
    return refuse(reason(failure));
  }
  return recording;
}

RecordingFile::RecordingFile(fs::path target, fs::path temporary, int file, Report report)
    : target_(std::move(target)),
      temporary_(std::move(temporary)),
      file_(file),
      report_(std::move(report)) {}

RecordingFile::~RecordingFile() {
  if (file_ >= 0)
    ::close(file_);
}

void RecordingFile::add(const InputEvent& event) {
  pending_ += formatEvent(event);
  pending_ += '\n';
  tryWriting();
}

void RecordingFile::sync() {
  tryWriting();
  if (unsynced_ && file_ >= 0) {
    ::fdatasync(file_);
    unsynced_ = false;
  }
}

bool RecordingFile::finish(std::uint64_t passes) {
  const auto giveUp = [this](const std::string& why) {
    report_("the recording cannot be finished (" + why + "); " + target_.string() +
            " is left as it was, and the game up to here is in " + temporary_.string());
    return false;
  };
  pending_ += formatEnd(passes);
  pending_ += '\n';
  if (int failure = 0; !writePending(failure))
    return giveUp(reason(failure));
  if (::fsync(file_) != 0)
    return giveUp(reason(errno));
  ::close(file_);
  file_ = -1;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    return giveUp(reason(errno));
  syncFolder(target_);
  return true;
}

void RecordingFile::tryWriting() {
  int failure = 0;
  if (writePending(failure) || reported_)
    return;
  reported_ = true;
  report_("the recording cannot be written on (" + reason(failure) +
          "); the game goes on, and its inputs are kept until there is room again");
}

bool RecordingFile::writePending(int& failure) {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t wrote = ::write(file_, pending_.data() + done, pending_.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (wrote == 0 || errno != EINTR) {
      failure = wrote == 0 ? EIO : errno;
      // The file keeps whole lines only, so that it can always be replayed as it stands.
      [[maybe_unused]] const int cut = ::ftruncate(file_, static_cast<off_t>(written_));
      return false;
    }
  }
  written_ += pending_.size();
  unsynced_ = unsynced_ || !pending_.empty();
  pending_.clear();
  return true;
}

}  // namespace korvelin
