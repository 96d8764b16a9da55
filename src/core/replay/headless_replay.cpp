// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/headless_replay.h"

#include <optional>

#include "game/frm_morvane.h"
#include "replay/replay_feed.h"
#include "replay/scripted_platform.h"
#include "replay/trace.h"

namespace korvelin {

namespace {

// How often, in passes, a replay past its last event looks whether the game has come to rest.
constexpr std::uint64_t kRestCheckInterval = 1 << 16;

// Everything a pass can change: the game's fields, the ball and the paddle, and the counts that
// go up with any other change to the window or the menu.
struct PassOutcome {
  GameState state;
  Sprite ball;
  Sprite paddle;
  std::int16_t chosenSeries;
  std::uint64_t backdropChanges;
  std::uint64_t menuChanges;
  bool running;
  std::uint64_t countsPerPass;

  bool operator==(const PassOutcome&) const = default;
};

PassOutcome outcome(const frmMorvane& frm, const Morvane& module) {
  return {frm.state,
          frm.window.imgBalletje,
          frm.window.imgPaletje,
          module.ChosenSeries,
          frm.backdropChanges(),
          frm.menuChanges(),
          frm.pacer().running(),
          frm.pacer().countsPerPass()};
}

bool askedNothing(const ScriptedPlatform& platform) {
  return platform.sounds.empty() && platform.messages.empty() && platform.windowCommands.empty();
}

}  // namespace

ReplaySummary runHeadless(Replay replay, const std::string& programFolder, std::ostream* trace,
                          LevelBricks onlyLevel, const FileClock* fileClock) {
  ScriptedPlatform platform(programFolder);
  platform.fileClock = fileClock;
  Morvane module;
  frmMorvane frm(platform, module);
  if (onlyLevel)
    frm.playOnlyLevel(std::move(onlyLevel));

  // No window: message boxes are answered from the replay and closed at once.
  ReplayFeed feed(std::move(replay));
  platform.answerer = [&feed](const Message& message) { return feed.answer(message); };
  std::uint64_t nextRestCheck = 0;
  bool atRest = false;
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
    // Past the last input, a game at rest (the ball held, paused, over) runs the same pass
    // again and again: once a pass changes nothing, the rest of them can be counted instead of
    // run. A trace shows every pass, so it runs them all.
    std::optional<PassOutcome> before;
    if (!trace && feed.allHandedOut() && frm.passesRun() >= nextRestCheck) {
      before = outcome(frm, module);
      nextRestCheck = frm.passesRun() + kRestCheckInterval;
    }
    frm.deliverCounts(frm.pacer().countsUntilNextPass());
    if (before && *before == outcome(frm, module) && askedNothing(platform)) {
      atRest = true;
      break;
    }
    if (trace && !(*trace << traceLine(frm, platform.sounds) << '\n'))
      break;  // the output cannot take more; the caller says why
  }

  return {atRest ? feed.end() : frm.passesRun(),
          frm.state.Score,
          frm.state.Lives,
          frm.state.Level,
          frm.state.Series,
          frm.state.StopFlag};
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
