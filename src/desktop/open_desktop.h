// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>
#include <string_view>

namespace korvelin {

// Opens the connection to the desktop. Where no display can be reached, the program ends with
// `message` as one line on standard error in `program`'s name and status 1, not with the
// toolkit's abort and its lines about plugins.
std::unique_ptr<QApplication> openDesktop(int& argc, char** argv, std::string_view program,
                                          std::string_view message);

}  // namespace korvelin
