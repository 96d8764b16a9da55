// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/playfield_view.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "render/playfield_painter.h"

namespace korvelin {

namespace {

// Used when the screen tells no refresh rate, or an unlikely one.
constexpr double kUsualRefreshHz = 60;

std::chrono::milliseconds untilMs(std::int64_t ns) {
  return std::chrono::milliseconds(std::max<std::int64_t>(0, std::llround(ns / 1e6)));
}

}  // namespace

PlayfieldView::PlayfieldView(const frmMorvane& game, const Clock& clock, QWidget* parent)
    : QWidget(parent), game_(game), clock_(clock) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &PlayfieldView::frameDue);
  smoother_.placed(game_.window, game_.state.BallHeld);
  followScreen();
}

// Kept rather than asked for at every frame: looking up a widget's screen is not free.
void PlayfieldView::followScreen() {
  QScreen* screen = this->screen();
  double hz = screen ? screen->refreshRate() : 0;
  if (!(hz >= 20 && hz <= 1000))
    hz = kUsualRefreshHz;
  framePeriodNs_ = std::llround(1e9 / hz);
  disconnect(refreshRateWatch_);
  if (screen)
    refreshRateWatch_ =
        connect(screen, &QScreen::refreshRateChanged, this, &PlayfieldView::followScreen);
}

void PlayfieldView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWindow* window = this->window()->windowHandle()) {
    connect(window, &QWindow::screenChanged, this, &PlayfieldView::followScreen,
            Qt::UniqueConnection);
  }
  followScreen();
}

void PlayfieldView::passed(std::int64_t dueNs, std::int64_t intervalNs) {
  const std::int64_t now = clock_.nowNs();
  smoother_.passed(game_.window, game_.state.BallHeld, dueNs, intervalNs);
  if (intervalNs <= 0 || !smoother_.sliding(now))
    return showMoment(now);
  // What a key moved goes out at once, unless a frame went out less than a refresh ago.
  if (inMotion_ && smoother_.keysMoved() && now - lastShownNs_ >= framePeriodNs()) {
    nextFrameNs_ = now;
    return frame();
  }
  // While things move, the next frame shows what the pass changed behind them as well.
  scheduleFrame(now);
}

void PlayfieldView::changed() {
  smoother_.placed(game_.window, game_.state.BallHeld);
  showMoment(clock_.nowNs());
}

std::int64_t PlayfieldView::passLeadNs() const {
  return smoother_.keysMoved() ? 0 : framePeriodNs() / 2;
}

void PlayfieldView::frame() {
  const std::int64_t period = framePeriodNs();
  const std::int64_t now = clock_.nowNs();
  // Painted here and now rather than on a later turn of the event loop: one wake-up a frame.
  showMoment(now, true);
  if (!smoother_.sliding(now)) {
    inMotion_ = false;
    frameTimer_.stop();
    return;
  }
  // A steady beat; a frame missed by a stall is skipped, not made up.
  nextFrameNs_ = std::max(nextFrameNs_ + period, now + period / 2);
  frameTimer_.start(untilMs(nextFrameNs_ - now));
}

void PlayfieldView::scheduleFrame(std::int64_t nowNs) {
  if (inMotion_)
    return;
  inMotion_ = true;
  lastPaintNs_ = -1;
  // At the pass itself the ball's motion has not begun; half a frame on it shows. What a key
  // moved shows at once, or a refresh after the last frame.
  nextFrameNs_ = smoother_.keysMoved() ? std::max(nowNs, lastShownNs_ + framePeriodNs())
                                       : nowNs + framePeriodNs() / 2;
  if (nextFrameNs_ <= nowNs)
    return frame();
  frameTimer_.start(untilMs(nextFrameNs_ - nowNs));
}

// Asks for a paint of whatever looks different at `nowNs`: the backdrop's changes and the
// boxes the ball and the paddle leave and enter.
void PlayfieldView::showMoment(std::int64_t nowNs, bool paintNow) {
  // The paint that follows draws this same moment, so it stays inside the areas asked for.
  frameNs_ = nowNs;
  QRegion area = backdrop_.follow(game_, size());
  const TwipScale scale = this->scale();
  const QRect ball = spriteArea(scale, smoother_.ball(nowNs));
  const QRect paddle = spriteArea(scale, smoother_.paddle(nowNs));
  if (ball != ballBox_)
    area += ball | ballBox_;
  if (paddle != paddleBox_)
    area += paddle | paddleBox_;
  if (area.isEmpty())
    return;
  if (!paintNow) {
    update(area);
  } else if (!paintStraight(area)) {
    repaint(area);
  }
}

// A frame of motion goes from here straight into the window's backing store and on to the
// screen, past the widget repaint machinery, which costs more than the frame's drawing: the
// canvas is opaque, and no other widget lies over it.
bool PlayfieldView::paintStraight(const QRegion& area) {
  QWidget* top = window();
  QBackingStore* store = top->backingStore();
  QWindow* handle = top->windowHandle();
  if (!store || !handle || !handle->isExposed() || !isVisible() || !updatesEnabled())
    return false;
  const QPoint offset = mapTo(top, QPoint(0, 0));
  const QRegion inWindow = area.translated(offset);
  store->beginPaint(inWindow);
  {
    QPainter painter(store->paintDevice());
    painter.translate(offset);
    painter.setClipRegion(area);
    paint(painter, area);
  }
  store->endPaint();
  store->flush(inWindow, handle);
  return true;
}

void PlayfieldView::paintEvent(QPaintEvent* event) {
  // A resize shows here first; anything else changed since is asked for as usual.
  const QRegion changed = backdrop_.follow(game_, size()) - event->region();
  if (!changed.isEmpty())
    update(changed);
  QPainter painter(this);
  paint(painter, event->region());
}

void PlayfieldView::paint(QPainter& painter, const QRegion& area) {
  const std::int64_t now = frameNs_;
  backdrop_.draw(painter, area);
  const TwipScale scale = this->scale();
  PlayfieldPainter playfield(painter, scale);
  const Sprite paddle = smoother_.paddle(now);
  const Sprite ball = smoother_.ball(now);
  playfield.sprite(paddle);
  playfield.sprite(ball);
  playfield.labels(game_.window, area, captions_);

  ballBox_ = spriteArea(scale, ball);
  paddleBox_ = spriteArea(scale, paddle);
  const std::int64_t painted = clock_.nowNs();
  lastShownNs_ = painted;
  if (inMotion_) {
    emit frameDrawn(lastPaintNs_ < 0 ? 0 : painted - lastPaintNs_);
    lastPaintNs_ = painted;
  }
}

}  // namespace korvelin
