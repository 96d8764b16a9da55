// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <memory>

namespace korvelin {

// Opens the connection to the desktop. Where no display can be reached, the program ends
// with one line of its own on standard error and status 1, not with the toolkit's abort.
std::unique_ptr<QApplication> openDesktop(int& argc, char** argv);

}  // namespace korvelin
