// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/headless_replay.h"

#include "game/frm_morvane.h"
#include "game/playfield.h"
#include "replay/replay_feed.h"
#include "replay/trace.h"

namespace korvelin {

namespace {

// No window, no sound: message boxes are answered from the replay and closed at once.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::string folder) : folder_(std::move(folder)) {}

  float screenWidth() const override { return kScreenWidth; }
  std::string programFolder() const override { return folder_; }
  void playSound(const std::string& path) override { sounds.push_back(path); }
  Answer showMessage(const Message& message) override {
    if (message.buttons == Buttons::Ok)
      return Answer::Ok;
    return yes ? Answer::Yes : Answer::No;
  }
  void window(WindowCommand) override {}

  std::vector<std::string> sounds;
  bool yes = false;

 private:
  std::string folder_;
};

}  // namespace

ReplaySummary runHeadless(Replay replay, const std::string& programFolder, std::ostream* trace) {
  HeadlessPlatform platform(programFolder);
  Morvane module;
  frmMorvane frm(platform, module);

  ReplayFeed feed(std::move(replay));
  // After Stop the main window is gone: nothing more reaches the game.
  while (!frm.state.StopFlag) {
    if (auto event = feed.next(frm.passesRun(), frm.pacer().running())) {
      platform.yes = event->yes;
      apply(frm, *event);
      continue;
    }
    if (feed.finished(frm.passesRun(), frm.pacer().running()))
      break;
    platform.sounds.clear();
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
