// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "game/game_state.h"
#include "ui/clock.h"
#include "ui/motion_smoother.h"
#include "ui/twips.h"

namespace korvelin {

// The canvas of `frmMorvane`: the design screen drawn scaled to fit, centred, on black.
// It repaints only what changed: usually just the ball and the paddle.
class PlayfieldView : public QWidget {
  Q_OBJECT

 public:
  PlayfieldView(const frmMorvane& game, const Clock& clock, QWidget* parent = nullptr);

  // After a pass; `intervalNs` is the time between passes when they come slower than frames,
  // else 0.
  void passed(std::int64_t intervalNs);
  // After a command or a key.
  void changed();

  TwipScale scale() const { return TwipScale::fit(size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void repaintChanges();
  QRect pixelBox(const Sprite& sprite) const;

  const frmMorvane& game_;
  const Clock& clock_;
  MotionSmoother smoother_;
  QTimer frameTimer_;
  MainWindowDesign painted_;  // the design as last painted, to find what changed
  std::int64_t frameNs_ = 0;
  QRect ballBox_;
  QRect paddleBox_;
};

}  // namespace korvelin
