// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/recording_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "replay/replay_file.h"
#include "text/file_problem.h"

namespace korvelin {

namespace {

namespace fs = std::filesystem;

// A recording cut short is never overwritten: the next one beside it takes the next number.
constexpr int kMaxTemporaryFiles = 100;
// What the longest temporary name adds to the target's.
constexpr std::string_view kLongestSuffix = ".100.part";

fs::path temporaryName(const fs::path& target, int number) {
  fs::path name = target;
  name += number == 1 ? ".part" : "." + std::to_string(number) + ".part";
  return name;
}

fs::path folderOf(const fs::path& file) {
  return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

std::string counted(std::uint64_t count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// A running game holds a lock on its temporary file for as long as it records; a game that was
// killed holds none, so its file is only a recording cut short.
bool heldByRunningGame(const fs::path& temporary) {
  const int file = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (file < 0)
    return false;
  struct stat status = {};
  const bool held = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                    ::flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(file);
  return held;
}

// The temporary file, numbered below `below`, that a running game records into.
std::optional<fs::path> recordingGame(const fs::path& file, int below) {
  for (int number = 1; number < below; ++number) {
    if (fs::path temporary = temporaryName(file, number); heldByRunningGame(temporary))
      return temporary;
  }
  return std::nullopt;
}

std::string recordedElsewhere(const fs::path& temporary) {
  return "another game that is running records to it, in " + temporary.string();
}

void syncFolder(const fs::path& file) {
  const int handle = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0)
    return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

std::optional<fs::path> RecordingFile::check(const fs::path& requested, std::string& error) {
  const auto refuse = [&](const std::string& why) -> std::optional<fs::path> {
    error = "cannot write the recording to " + requested.string() + ": " + why;
    return std::nullopt;
  };
  fs::path file = requested;
  struct stat status = {};
  const bool exists = ::lstat(requested.c_str(), &status) == 0;
  if (!exists && errno != ENOENT)
    return refuse(systemReason(errno));
  if (exists && S_ISLNK(status.st_mode)) {
    // A link is followed to the file it names; the link itself is never replaced.
    if (::stat(requested.c_str(), &status) != 0) {
      return refuse(errno == ENOENT ? "it is a symbolic link to a file that does not exist"
                                    : systemReason(errno));
    }
    std::error_code failure;
    file = fs::canonical(requested, failure);
    if (failure)
      return refuse(failure.message());
  }
  if (exists && !S_ISREG(status.st_mode))
    return refuse("it is " + std::string(fileKind(status.st_mode)) + ", not a regular file");
  if (exists && ::access(file.c_str(), W_OK) != 0)
    return refuse(systemReason(errno));
  const fs::path folder = folderOf(file);
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return refuse("its folder " + folder.string() + ": " + systemReason(errno));
  const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameMax > 0 &&
      file.filename().native().size() + kLongestSuffix.size() > static_cast<std::size_t>(nameMax))
    return refuse("its name is too long for a temporary file beside it");
  if (const auto temporary = recordingGame(file, kMaxTemporaryFiles + 1))
    return refuse(recordedElsewhere(*temporary));
  return file;
}

std::unique_ptr<RecordingFile> RecordingFile::open(const fs::path& requested, Report report,
                                                   std::string& error,
                                                   const std::optional<PlayedLevel>& level) {
  const std::optional<fs::path> target = check(requested, error);
  if (!target)
    return nullptr;
  const auto refuse = [&](const std::string& why) {
    error = "cannot write the recording to " + requested.string() + ": " + why;
    return nullptr;
  };

  int file = -1;
  int number = 0;
  fs::path temporary;
  while (file < 0) {
    if (++number > kMaxTemporaryFiles)
      return refuse("too many recordings cut short lie beside it");
    temporary = temporaryName(*target, number);
    file = ::open(temporary.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file < 0 && errno != EEXIST)
      return refuse(systemReason(errno));
  }
  // Waits at most while another game's check looks at this new file.
  ::flock(file, LOCK_EX);
  std::unique_ptr<RecordingFile> recording(
      new RecordingFile(*target, temporary, file, std::move(report)));
  const auto discard = [&](const std::string& why) {
    ::unlink(temporary.c_str());
    return refuse(why);
  };
  // Two games started at once on one target: the one with the lower number records.
  if (const auto other = recordingGame(*target, number))
    return discard(recordedElsewhere(*other));
  // The new recording keeps the permissions of the one it replaces.
  if (struct stat existing = {}; ::stat(target->c_str(), &existing) == 0)
    ::fchmod(file, existing.st_mode & 07777);
  // The header and the level line go out in one write, and the file is only kept with both.
  std::string header(kReplayHeader);
  if (level)
    header += formatLevelLine(*level) + '\n';
  recording->queue(header, 0, false);
  if (int failure = 0; !recording->writePending(failure))
    return discard(systemReason(failure));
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
  queue(formatEvent(event) + '\n', event.pass, true);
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
    report_("the recording cannot be finished (" + why + "): " + target_.string() +
            " is left as it was; " + contentsNote());
    return false;
  };
  queue(formatEnd(passes) + '\n', passes, false);
  if (int failure = 0; !writePending(failure))
    return giveUp(systemReason(failure));
  if (::fsync(file_) != 0)
    return giveUp(systemReason(errno));
  // Only a regular file is ever replaced, also when something else took its place meanwhile.
  if (struct stat there = {}; ::lstat(target_.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
    return giveUp(target_.string() + " is now " + std::string(fileKind(there.st_mode)));
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    return giveUp(systemReason(errno));
  syncFolder(target_);
  // Closed only now: the lock tells other games that this target is taken until it is done.
  ::close(file_);
  file_ = -1;
  return true;
}

void RecordingFile::queue(const std::string& line, std::uint64_t pass, bool input) {
  pending_ += line;
  pendingLines_.push_back({line.size(), pass, input});
}

void RecordingFile::tryWriting() {
  int failure = 0;
  if (writePending(failure) || reported_)
    return;
  reported_ = true;
  report_("the recording cannot be written on (" + systemReason(failure) +
          "); the game goes on, and its inputs are kept until there is room again");
}

bool RecordingFile::writePending(int& failure) {
  std::size_t done = 0;
  failure = 0;
  while (done < pending_.size() && failure == 0) {
    const ssize_t wrote = ::write(file_, pending_.data() + done, pending_.size() - done);
    if (wrote > 0)
      done += static_cast<std::size_t>(wrote);
    else if (wrote == 0 || errno != EINTR)
      failure = wrote == 0 ? EIO : errno;
  }
  std::size_t whole = 0;
  while (!pendingLines_.empty() && whole + pendingLines_.front().size <= done) {
    const Line& line = pendingLines_.front();
    whole += line.size;
    if (line.input) {
      ++writtenInputs_;
      lastWrittenPass_ = line.pass;
    }
    pendingLines_.pop_front();
  }
  pending_.erase(0, whole);
  written_ += whole;
  unsynced_ = unsynced_ || whole > 0;
  // The file keeps whole lines only, so that it can always be replayed as it stands.
  if (done > whole) {
    [[maybe_unused]] const int cut = ::ftruncate(file_, static_cast<off_t>(written_));
  }
  return failure == 0;
}

std::string RecordingFile::contentsNote() const {
  std::string note = temporary_.string() + " holds " + counted(writtenInputs_, "input");
  if (writtenInputs_ > 0)
    note += " up to pass " + std::to_string(lastWrittenPass_);
  if (pendingLines_.empty())
    return note + " and the end line: the whole game";
  std::uint64_t missing = 0;
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  for (const Line& line : pendingLines_) {
    if (!line.input)
      continue;
    if (missing++ == 0)
      first = line.pass;
    last = line.pass;
  }
  note += "; ";
  if (missing > 0) {
    note += "the " + counted(missing, "input") + " after them (passes " + std::to_string(first) +
            " to " + std::to_string(last) + ") and ";
  }
  return note + "the end line could not be written";
}

}  // namespace korvelin
