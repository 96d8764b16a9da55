// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ten million passes of scripted play over all three series: levels cleared by a paddle that
// follows the ball, balls lost on purpose, Restarts, series and difficulty changes. Catches
// leaks, bricks left behind by a cleared level and fields that drift out of their range.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "support/core_support.h"

namespace {

// Live heap bytes, counted by the program-wide allocation functions below.
std::atomic<long long> liveBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!block)
    throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  liveBytes += static_cast<long long>(size);
  return block + kHeader;
}

void release(void* pointer) noexcept {
  if (!pointer)
    return;
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* pointer) noexcept {
  release(pointer);
}
void operator delete[](void* pointer) noexcept {
  release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  release(pointer);
}

namespace korvelin::testing {
namespace {

const std::filesystem::path kAssets = KORVELIN_ASSETS_DIR;

std::uint64_t passesToPlay() {
  const char* text = std::getenv("KORVELIN_LONG_GAME_PASSES");
  return text ? std::strtoull(text, nullptr, 10) : 10'000'000;
}

// Steers the paddle with the arrow keys so that the ball lands a chosen distance from its
// centre, and now and then lets a ball go by.
class Autopilot {
 public:
  explicit Autopilot(frmMorvane& frm) : frm_(frm) {}

  void steer(bool letGo) {
    const Sprite& ball = frm_.window.imgBalletje;
    const Sprite& paddle = frm_.window.imgPaletje;
    if (frm_.state.BallHeld) {
      frm_.keyDown(kKeyUp);
      aim_ = nextAim(paddle.Width);
    }
    const float ballCentre = ball.Left + ball.Width / 2;
    float target = ballCentre - aim_;
    if (letGo)
      target = ballCentre < 6000 ? 11000 : 1000;
    const float paddleCentre = paddle.Left + paddle.Width / 2;
    const float gap = target - paddleCentre;
    if (gap > 100) {
      frm_.keyDown(kKeyRight);
    } else if (gap < -100) {
      frm_.keyDown(kKeyLeft);
    } else {
      frm_.keyUp(kKeyLeft);
    }
    if (std::abs(gap) > 600) {
      frm_.keyDown(kKeySpace);
    } else {
      frm_.keyUp(kKeySpace);
    }
    // A new aim for every bounce spreads the shots over the whole field.
    if (frm_.state.StepY < 0 && lastStepY_ > 0)
      aim_ = nextAim(paddle.Width);
    lastStepY_ = frm_.state.StepY;
  }

 private:
  float nextAim(float paddleWidth) {
    seed_ = seed_ * 1103515245u + 12345u;
    const float share = static_cast<float>((seed_ >> 16) % 1601) / 1000.0f - 0.8f;
    return share * paddleWidth / 2;
  }

  frmMorvane& frm_;
  float aim_ = 0;
  double lastStepY_ = 0;
  unsigned seed_ = 2026;
};

class LongGameTest : public GameTest {
 protected:
  LongGameTest() {
    std::filesystem::copy(kAssets / "Data", folder.path() / "Data",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    for (int series = 1; series <= 3; ++series) {
      for (int level = 1; level <= 3; ++level) {
        bricks_[series - 1][level - 1] = static_cast<int>(
            readLevelFile(folder.dataFile(levelFileName(series, level)), 40000).bricks.size());
      }
    }
  }

  void expectInRange() {
    const GameState& s = frm.state;
    const Sprite& b = ball();
    ASSERT_TRUE(s.Lives >= 0 && s.Lives <= 4) << s.Lives;
    ASSERT_TRUE(s.Level >= 1 && s.Level <= 3) << s.Level;
    ASSERT_TRUE(s.Series >= 1 && s.Series <= 3) << s.Series;
    ASSERT_EQ(std::abs(s.StepY), 100);
    ASSERT_LE(std::abs(s.StepX), 109);
    ASSERT_GE(s.Score, 0);
    ASSERT_TRUE(b.Left >= 0 && b.Left <= 12000) << b.Left;
    ASSERT_TRUE(b.Top >= 0 && b.Top <= 7320 + 100) << b.Top;
    ASSERT_TRUE(paddle().Left >= -230 && paddle().Left + paddle().Width <= 12000 + 230);
    ASSERT_EQ(frm.window.Box.size(), static_cast<std::size_t>(s.NextBox));
  }

  int bricks_[3][3] = {};
};

TEST_F(LongGameTest, TenMillionPassesStayInRangeAndMemoryStaysFlat) {
  Autopilot autopilot(frm);
  const std::uint64_t passes = passesToPlay();
  const std::uint64_t settled = passes / 10;
  long long peakWhileSettling = 0;
  long long peakAfter = 0;
  int levelsCleared = 0, ballsLost = 0, games = 0;
  std::int16_t level = 0;
  std::int16_t lives = 0;

  int clearedThisGame = 0;
  int lostThisLevel = 0;
  for (std::uint64_t pass = 0; pass < passes; ++pass) {
    if (!frm.pacer().running() || frm.state.Lives == 0 || clearedThisGame == 4) {
      // A new game after four levels or the last chance: the next series in turn, at the
      // next difficulty.
      frm.ChooseDifficulty(static_cast<std::int16_t>(games % 3));
      frm.menu(seriesItem(games % 3 + 1));
      ++games;
      clearedThisGame = 0;
      lostThisLevel = 0;
      level = frm.state.Level;
      lives = frm.state.Lives;
    }
    // One ball lost in every second level; every third game loses them all in its third.
    const bool letGo = (clearedThisGame % 2 == 1 && lostThisLevel == 0) ||
                       (games % 3 == 0 && clearedThisGame == 2);
    autopilot.steer(letGo);
    this->pass();
    // The fake keeps what it was asked; only the game's own memory is to be measured.
    platform.sounds.clear();
    platform.windowCommands.clear();

    if (frm.state.Level != level) {
      ++levelsCleared;
      ++clearedThisGame;
      lostThisLevel = 0;
      level = frm.state.Level;
      ASSERT_EQ(frm.state.NextBox, 1 + bricks_[frm.state.Series - 1][level - 1])
          << "the old level's bricks must be gone";
    }
    if (frm.state.Lives < lives) {
      ++ballsLost;
      ++lostThisLevel;
    }
    lives = frm.state.Lives;
    expectInRange();
    if (HasFatalFailure())
      return;
    long long& peak = pass < settled ? peakWhileSettling : peakAfter;
    peak = std::max(peak, liveBytes.load());
  }

  RecordProperty("levelsCleared", levelsCleared);
  RecordProperty("ballsLost", ballsLost);
  RecordProperty("games", games);
  std::printf("%d levels cleared, %d balls lost, %d games\n", levelsCleared, ballsLost, games);
  EXPECT_GE(levelsCleared, 9) << "every level of every series played";
  EXPECT_GE(ballsLost, 2);
  EXPECT_GE(games, 3);
  EXPECT_LE(peakAfter, peakWhileSettling) << "the heap grew after the first level cycle";
}

}  // namespace
}  // namespace korvelin::testing
