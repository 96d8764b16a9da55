// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frame_with_passes.h"

namespace korvelin {

void frameWithPasses(PlayfieldView& view, PassScheduler& scheduler) {
  if (const std::int64_t leadNs = view.passLeadNs(); leadNs > 0)
    scheduler.wake(leadNs);
  view.frame();
}

}  // namespace korvelin
