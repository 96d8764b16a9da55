// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game/frm_morvane.h"
#include "replay/input_event.h"

namespace korvelin {

struct ReplaySummary {
  std::uint64_t passes = 0;
  std::int32_t score = 0;
  std::int16_t lives = 0;
  std::int16_t level = 0;
  std::int16_t series = 0;
  bool stopped = false;
};

// Plays a replay without any window, as fast as the machine allows. With `trace`, writes one
// line of the game's state after every pass, and stops once the stream fails. A game played on
// one level file is replayed on `onlyLevel`, the bricks of that file. Taken by value: a long
// replay is not worth a copy. `fileClock` tells when a level file is old enough to be read
// only once; without one, every game begun reads its level again.
ReplaySummary runHeadless(Replay replay, const std::string& programFolder, std::ostream* trace,
                          LevelBricks onlyLevel = nullptr, const FileClock* fileClock = nullptr);

std::string summaryJson(const ReplaySummary& summary);

}  // namespace korvelin
