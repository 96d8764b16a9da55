// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/headless_replay.h"

#include "game/frm_morvane.h"
#include "replay/replay_feed.h"
#include "replay/scripted_platform.h"
#include "replay/trace.h"

namespace korvelin {

ReplaySummary runHeadless(Replay replay, const std::string& programFolder, std::ostream* trace) {
  ScriptedPlatform platform(programFolder);
  Morvane module;
  frmMorvane frm(platform, module);

  // No window: message boxes are answered from the replay and closed at once.
  ReplayFeed feed(std::move(replay));
  platform.answerer = [&feed](const Message& message) { return feed.answer(message); };
  // After Stop the main window is gone: nothing more reaches the game.
  while (!frm.state.StopFlag) {
    // A trace line tells the sounds of its pass alone; nothing else asked for is looked at.
    platform.forget();
    if (auto event = feed.next(frm.passesRun(), frm.pacer().running())) {
      apply(frm, *event);
      continue;
    }
    if (feed.finished(frm.passesRun(), frm.pacer().running()))
      break;
    frm.deliverCounts(frm.pacer().countsUntilNextPass());
    if (trace)
      *trace << traceLine(frm, platform.sounds) << '\n';
  }

  return {frm.passesRun(), frm.state.Score,  frm.state.Lives,
          frm.state.Level, frm.state.Series, frm.state.StopFlag};
}

std::string summaryJson(const ReplaySummary& summary) {
  return "{\"passes\":" + std::to_string(summary.passes) +
         ",\"score\":" + std::to_string(summary.score) +
         ",\"lives\":" + std::to_string(summary.lives) +
         ",\"level\":" + std::to_string(summary.level) +
         ",\"series\":" + std::to_string(summary.series) +
         ",\"stopped\":" + (summary.stopped ? "true" : "false") + "}";
}

}  // namespace korvelin
