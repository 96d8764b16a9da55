// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "replay/input_event.h"
#include "ui/options.h"

namespace korvelin {

// The program folder the options ask for, or the one beside the program.
QString chosenProgramFolder(const Options& options);

// Reads the replay named on the command line; a faulty one is reported on standard error.
std::optional<Replay> loadReplay(const QString& file);

// What runs without a window; each returns the program's exit status.
int checkLevelsCommand(const Options& options);
int headlessReplayCommand(Replay replay, const Options& options);

}  // namespace korvelin
