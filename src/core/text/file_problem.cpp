// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/file_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvelin {

std::string systemReason(int error) {
  return std::strerror(error);
}

std::string_view fileKind(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return "a regular file";
    case S_IFDIR:
      return "a folder";
    case S_IFIFO:
      return "a named pipe";
    case S_IFCHR:
      return "a character device";
    case S_IFBLK:
      return "a block device";
    case S_IFSOCK:
      return "a socket";
    case S_IFLNK:
      return "a symbolic link";
    default:
      return "no regular file";
  }
}

std::optional<std::string> readProblem(const std::filesystem::path& path) {
  // The kind first: opening a pipe or a device could wait for ever or change a terminal.
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0)
    return systemReason(errno);
  if (!S_ISREG(status.st_mode))
    return "it is " + std::string(fileKind(status.st_mode)) + ", not a regular file";
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0)
    return systemReason(errno);
  ::close(file);
  return std::nullopt;
}

}  // namespace korvelin
