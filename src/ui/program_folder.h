// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace korvelin {

// The folder that holds Data, Geluid and Beeld: the executable's own folder when Data stands
// beside it (the build tree), otherwise ../share/korvelin from it (the installed layout).
QString findProgramFolder(const QString& executableFolder);

}  // namespace korvelin
