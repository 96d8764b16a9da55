// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "levels/level_problems.h"

namespace korvelin::editor {

// One problem as the author reads it, in Dutch; bricks are counted from 1, as the lines of a
// saved level.
QString problemText(const LevelProblem& problem);
// A count of further problems of one kind that are not listed one by one.
QString moreText(ProblemKind kind, std::size_t count);

}  // namespace korvelin::editor
