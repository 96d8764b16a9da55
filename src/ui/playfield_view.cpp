// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playfield_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/colours.h"
#include "ui/pictures.h"

namespace korvelin {

namespace {

using namespace colours;

// About the display's rate; used only while a slide between two passes is under way.
constexpr int kFrameMs = 16;
// The red line keeps its thickness in pixels at every scale.
constexpr int kLineThickness = 5;

struct LabelStyle {
  const Label MainWindowDesign::*label;
  QColor colour;
  double points;
  bool bold;
  Qt::Alignment alignment;
};

const LabelStyle kLabels[] = {
    {&MainWindowDesign::Label1, kGreen, 14.25, false, Qt::AlignLeft},
    {&MainWindowDesign::lblKansen, kCyan, 15.75, true, Qt::AlignRight},
    {&MainWindowDesign::Label2, kGreen, 14.25, false, Qt::AlignLeft},
    {&MainWindowDesign::Label3, kYellow, 15.75, false, Qt::AlignLeft},
    {&MainWindowDesign::lblScore, kCyan, 15.75, true, Qt::AlignLeft},
    {&MainWindowDesign::lblPauze, kLightCyan, 14.25, false, Qt::AlignLeft},
};
constexpr double kEindePoints = 72;

// Everything drawn apart from the ball and the paddle.
bool sameBackdrop(const MainWindowDesign& a, const MainWindowDesign& b) {
  return a.Box == b.Box && a.life1 == b.life1 && a.life2 == b.life2 && a.life3 == b.life3 &&
         a.Line1 == b.Line1 && a.Label1 == b.Label1 && a.lblKansen == b.lblKansen &&
         a.Label2 == b.Label2 && a.Label3 == b.Label3 && a.lblScore == b.lblScore &&
         a.lblPauze == b.lblPauze && a.lblEinde == b.lblEinde;
}

QRectF labelRect(const Label& label, const TwipScale& scale) {
  return scale.rect(label.Left, label.Top, label.Width, label.Height);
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

  const QPointF from = scale.point(window.Line1.X1, window.Line1.Y1);
  const QPointF to = scale.point(window.Line1.X2, window.Line1.Y2);
  QPen linePen(kRed, kLineThickness, Qt::SolidLine, Qt::FlatCap);
  painter.setPen(linePen);
  painter.drawLine(from, to);

  const std::size_t bricks =
      std::min(window.Box.size(), static_cast<std::size_t>(std::max<int>(game_.state.NextBox, 1)));
  for (std::size_t i = 1; i < bricks; ++i) drawSprite(painter, window.Box[i]);
  drawSprite(painter, window.life1);
  drawSprite(painter, window.life2);
  drawSprite(painter, window.life3);
  const Sprite paddle = smoother_.paddle(now);
  const Sprite ball = smoother_.ball(now);
  drawSprite(painter, paddle);
  drawSprite(painter, ball);
  drawLabels(painter);

  painted_ = window;
  ballBox_ = pixelBox(ball);
  paddleBox_ = pixelBox(paddle);
}

void PlayfieldView::drawSprite(QPainter& painter, const Sprite& sprite) const {
  if (!sprite.Visible)
    return;
  const QImage& image = spriteImage(sprite.picture);
  if (image.isNull())
    return;
  painter.drawImage(scale().rect(sprite.Left, sprite.Top, sprite.Width, sprite.Height), image);
}

void PlayfieldView::drawLabels(QPainter& painter) const {
  const MainWindowDesign& window = game_.window;
  const TwipScale scale = this->scale();
  for (const LabelStyle& style : kLabels) {
    const Label& label = window.*style.label;
    if (!label.Visible)
      continue;
    painter.setFont(arialFont(style.points, scale, style.bold));
    painter.setPen(style.colour);
    painter.drawText(labelRect(label, scale), style.alignment | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromStdString(label.Caption));
  }
  const Label& einde = window.lblEinde;
  if (einde.Visible) {
    const QRectF box = labelRect(einde, scale);
    painter.fillRect(box, Qt::black);
    painter.setFont(arialFont(kEindePoints, scale, true));
    painter.setPen(kYellow);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromStdString(einde.Caption));
  }
}

}  // namespace korvelin
