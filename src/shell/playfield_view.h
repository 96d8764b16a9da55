// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <limits>

#include "game/frm_morvane.h"
#include "render/label_captions.h"
#include "render/twips.h"
#include "shell/backdrop_record.h"
#include "shell/clock.h"
#include "shell/motion_smoother.h"

namespace korvelin {

// The canvas of `frmMorvane`: the design screen drawn scaled to fit, centred, on black.
// Frames follow the screen's refresh rate while the ball or the paddle moves, each showing
// them where they are at that moment (see MotionSmoother); a frame that shows what a key moved
// goes out as soon as its pass has run, if the last frame is a refresh old. When nothing
// moves, nothing is drawn. A frame repaints only what changed.
class PlayfieldView : public QWidget {
  Q_OBJECT

 public:
  PlayfieldView(const frmMorvane& game, const Clock& clock, QWidget* parent = nullptr);

  // After a pass that fell due at `dueNs`; `intervalNs` is the time between passes, over which
  // the motion is spread, or 0 to show the new positions at once.
  void passed(std::int64_t dueNs, std::int64_t intervalNs);
  // After a command or a key: drawn at once.
  void changed();

  TwipScale scale() const { return TwipScale::fit(size()); }
  // The time between two frames: one refresh of the screen the canvas is on.
  std::int64_t framePeriodNs() const { return framePeriodNs_; }
  // Exposed so tests can run the frame clock as the event loop would.
  QTimer& frameTimer() { return frameTimer_; }
  // How far ahead of its time a pass may run to be shown in the next frame: half a frame, or
  // nothing while the keys move something, which is drawn from its newest pass on, so a pass
  // that moves it runs on time, never early.
  std::int64_t passLeadNs() const;
  // Draws the frame the frame clock is due for, and sets the clock for the next one.
  void frame();

 signals:
  // The frame clock ticked: frame() is to run, after any pass that falls due within
  // passLeadNs() (see frameWithPasses).
  void frameDue();
  // A frame reached the screen; `sinceLastNs` is the time since the frame before it while the
  // motion went on, 0 for the first frame after a rest.
  void frameDrawn(std::int64_t sinceLastNs);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void showMoment(std::int64_t nowNs, bool paintNow = false);
  bool paintStraight(const QRegion& area);
  // Draws what the canvas shows at the moment `frameNs_` within `area`.
  void paint(QPainter& painter, const QRegion& area);
  void scheduleFrame(std::int64_t nowNs);
  // Takes the frame period from the screen the window is on now.
  void followScreen();

  const frmMorvane& game_;
  const Clock& clock_;
  MotionSmoother smoother_;
  BackdropRecord backdrop_;
  LabelCaptions captions_;
  QTimer frameTimer_;
  std::int64_t framePeriodNs_ = 0;
  QMetaObject::Connection refreshRateWatch_;
  std::int64_t frameNs_ = 0;      // the moment the next paint shows
  std::int64_t nextFrameNs_ = 0;  // when the frame clock ticks next
  bool inMotion_ = false;         // frames are under way
  std::int64_t lastPaintNs_ = -1;
  std::int64_t lastShownNs_ = std::numeric_limits<std::int64_t>::min() / 2;  // the last paint
  QRect ballBox_;
  QRect paddleBox_;
};

}  // namespace korvelin
