// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <optional>

#include "desktop/menu_bar_keys.h"
#include "shell/window_placement.h"

namespace korvelin {

namespace {

std::optional<std::int16_t> virtualKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_P:
      return kKeyP;
    case Qt::Key_V:
      return kKeyV;
    default:
      return std::nullopt;
  }
}

}  // namespace

MainWindow::MainWindow(const frmMorvane& game, const Clock& clock)
    : game_(game),
      canvas_(new PlayfieldView(game, clock, this)),
      menu_(new GameMenu(game.window.menu, *menuBar())) {
  setWindowTitle("ZELMO FRAVIK - KORVELIN - BLOKJES VERWIJDEREN MET EEN BALLETJE");
  useTitleBarOnly(*this);
  setCentralWidget(canvas_);
  // Every key goes to the window itself, never to a control.
  setFocusPolicy(Qt::StrongFocus);
  new MenuBarKeys(*this);
}

void MainWindow::refresh() {
  menu_->follow(game_.window.menu, game_.menuChanges());
  canvas_->changed();
}

void MainWindow::closeForGame() {
  closingForGame_ = true;
  close();
}

double MainWindow::pixelsPerTwip() const {
  if (shown_)
    return canvas_->scale().factor;
  return expectedPixelsPerTwip(*screen());
}

double MainWindow::expectedPixelsPerTwip(const QScreen& screen) {
  // A menu bar with one menu is as high as ours.
  QMenuBar bar;
  bar.addMenu(QStringLiteral("Menu"));
  QSize area = screen.availableGeometry().size();
  area.rheight() -=
      QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + bar.sizeHint().height();
  return TwipScale::fit(area).factor;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  shown_ = true;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const auto code = virtualKey(event->key());
  if (!code)
    return QMainWindow::keyPressEvent(event);
  // A held key acts as one press until it is let go.
  if (!event->isAutoRepeat())
    emit keyDown(*code);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
  const auto code = virtualKey(event->key());
  if (!code)
    return QMainWindow::keyReleaseEvent(event);
  if (!event->isAutoRepeat())
    emit keyUp(*code);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The window manager closed it: that is the Stop command, which closes it for the game.
  if (!closingForGame_)
    emit stopRequested();
  event->accept();
}

}  // namespace korvelin
