// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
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
  QSize area = screen.availableGeometry().size();
  area.rheight() -=
      QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + expectedMenuBarHeight();
  return TwipScale::fit(area).factor;
}

// The height of a menu bar with one menu, as ours, from the style as a main window lays it out: a
// menu bar made to measure would first offer itself to the desktop over the session bus and
// load the image readers for its extension button, all before the intro could show.
int MainWindow::expectedMenuBarHeight() {
  const QStyle& style = *QApplication::style();
  QStyleOptionMenuItem item;
  item.menuItemType = QStyleOptionMenuItem::Normal;
  item.checkType = QStyleOptionMenuItem::NotCheckable;
  item.state = QStyle::State_Enabled;
  item.text = QStringLiteral("Menu");
  item.font = QApplication::font("QMenuBar");
  item.fontMetrics = QFontMetrics(item.font);
  item.palette = QApplication::palette("QMenuBar");
  const QSize text = item.fontMetrics.size(Qt::TextShowMnemonic, item.text);
  const int itemHeight = style.sizeFromContents(QStyle::CT_MenuBarItem, &item, text).height();
  const int frame = style.pixelMetric(QStyle::PM_MenuBarPanelWidth);
  const int margin = style.pixelMetric(QStyle::PM_MenuBarVMargin);
  const int below = style.styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar);
  QStyleOptionMenuItem bar;
  bar.menuItemType = QStyleOptionMenuItem::Normal;
  bar.checkType = QStyleOptionMenuItem::NotCheckable;
  bar.palette = item.palette;
  const QSize content(0, itemHeight + below + 2 * frame + 2 * margin);
  return style.sizeFromContents(QStyle::CT_MenuBar, &bar, content).height();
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
