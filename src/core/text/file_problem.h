// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

// The system's own words for an error number ("Permission denied", "Too many levels of
// symbolic links"), so that a message names the real cause.
std::string systemReason(int error);

// What a file that is not a regular one is, for a message: "a folder", "a named pipe", ...
std::string_view fileKind(mode_t mode);

// Why `path` cannot be read as a regular file, in a few words ("it is a named pipe", the
// system's reason); empty when it can. Nothing is opened that could block or take a terminal.
std::optional<std::string> readProblem(const std::filesystem::path& path);

}  // namespace korvelin
