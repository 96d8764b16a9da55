// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/pass_scheduler.h"
#include "shell/playfield_view.h"

namespace korvelin {

// Where the frame clock and the passes meet, and the one place they do: at a tick of the
// view's frame clock a pass that falls due within the view's lead runs first, in the same
// wake-up of the process, and the frame then shows it. The view never calls the scheduler, so
// no pass runs in the middle of a frame.
void frameWithPasses(PlayfieldView& view, PassScheduler& scheduler);

}  // namespace korvelin
