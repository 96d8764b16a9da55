// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <cstdint>

#include "game/frm_morvane.h"
#include "shell/clock.h"
#include "shell/game_menu.h"
#include "shell/playfield_view.h"

class QScreen;

namespace korvelin {

// `frmMorvane` on screen: caption, menu bar and canvas. It turns keys, menu choices and a
// close by the window manager into signals, and shows the game's design state when told to.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const frmMorvane& game, const Clock& clock);

  PlayfieldView& canvas() { return *canvas_; }
  GameMenu& gameMenu() { return *menu_; }
  // Shows the menu states and the playfield after a command or a key.
  void refresh();
  // The game closes its window: that is not a Stop.
  void closeForGame();
  // Pixels per twip of the playfield: what it has on screen, or before the window was first
  // shown, what it will have once maximised.
  double pixelsPerTwip() const;
  // The scale the main window will have once shown maximised on `screen`: the screen's free
  // area less the title bar and the menu bar.
  static double expectedPixelsPerTwip(const QScreen& screen);
  // The height of the menu bar once shown, found without making one.
  static int expectedMenuBarHeight();

 signals:
  void keyDown(std::int16_t code);
  void keyUp(std::int16_t code);
  void stopRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  const frmMorvane& game_;
  PlayfieldView* canvas_;
  GameMenu* menu_;
  bool closingForGame_ = false;
  bool shown_ = false;
};

}  // namespace korvelin
