// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "levels/level_problems.h"

namespace korvelin::editor {

// One problem as the author reads it, in Dutch; bricks are counted from 1, as the lines of a
// saved level.
QString problemText(const LevelProblem& problem);

}  // namespace korvelin::editor
