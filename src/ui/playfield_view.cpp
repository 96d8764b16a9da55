// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playfield_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/playfield_painter.h"

namespace korvelin {

namespace {

// About the display's rate; used only while a slide between two passes is under way.
constexpr int kFrameMs = 16;

// Everything drawn apart from the ball and the paddle.
bool sameBackdrop(const MainWindowDesign& a, const MainWindowDesign& b) {
  return a.Box == b.Box && a.life1 == b.life1 && a.life2 == b.life2 && a.life3 == b.life3 &&
         a.Line1 == b.Line1 && a.Label1 == b.Label1 && a.lblKansen == b.lblKansen &&
         a.Label2 == b.Label2 && a.Label3 == b.Label3 && a.lblScore == b.lblScore &&
         a.lblPauze == b.lblPauze && a.lblEinde == b.lblEinde;
}

}  // namespace

PlayfieldView::PlayfieldView(const frmMorvane& game, const Clock& clock, QWidget* parent)
    : QWidget(parent), game_(game), clock_(clock) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  frameTimer_.setInterval(kFrameMs);
  connect(&frameTimer_, &QTimer::timeout, this, &PlayfieldView::repaintChanges);
  smoother_.placed(game_.window, game_.state.BallHeld);
}

void PlayfieldView::passed(std::int64_t intervalNs) {
  smoother_.passed(game_.window, game_.state.BallHeld, clock_.nowNs(), intervalNs);
  repaintChanges();
}

void PlayfieldView::changed() {
  smoother_.placed(game_.window, game_.state.BallHeld);
  repaintChanges();
}

void PlayfieldView::repaintChanges() {
  // The paint that follows draws this same moment, so it stays inside the regions asked for.
  frameNs_ = clock_.nowNs();
  const std::int64_t now = frameNs_;
  if (!sameBackdrop(painted_, game_.window)) {
    update();
  } else {
    const QRect ball = pixelBox(smoother_.ball(now));
    const QRect paddle = pixelBox(smoother_.paddle(now));
    if (ball != ballBox_)
      update(ball.united(ballBox_));
    if (paddle != paddleBox_)
      update(paddle.united(paddleBox_));
  }
  if (smoother_.sliding(now)) {
    if (!frameTimer_.isActive())
      frameTimer_.start();
  } else {
    frameTimer_.stop();
  }
}

QRect PlayfieldView::pixelBox(const Sprite& sprite) const {
  if (!sprite.Visible)
    return {};
  // One pixel more on each side, for the edges that antialiased stretching may touch.
  return scale()
      .rect(sprite.Left, sprite.Top, sprite.Width, sprite.Height)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

void PlayfieldView::paintEvent(QPaintEvent* event) {
  const MainWindowDesign& window = game_.window;
  const TwipScale scale = this->scale();
  const std::int64_t now = frameNs_;
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);

  PlayfieldPainter playfield(painter, scale);
  playfield.line(window.Line1);
  playfield.bricks(window.Box, game_.state.NextBox);
  playfield.sprite(window.life1);
  playfield.sprite(window.life2);
  playfield.sprite(window.life3);
  const Sprite paddle = smoother_.paddle(now);
  const Sprite ball = smoother_.ball(now);
  playfield.sprite(paddle);
  playfield.sprite(ball);
  playfield.labels(window);

  painted_ = window;
  ballBox_ = pixelBox(ball);
  paddleBox_ = pixelBox(paddle);
}

}  // namespace korvelin
