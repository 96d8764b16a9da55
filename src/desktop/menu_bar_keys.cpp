// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace korvelin {

namespace {

// Qt's own answer to a lone Alt only marks the bar's first title, and after Escape it leaves the
// bar holding the keys, where the game's arrows would open the menu again. It is switched off so
// that MenuBarKeys alone decides what Alt does.
class WithoutAltNavigation : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation)
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

MenuBarKeys::MenuBarKeys(QMainWindow& window) : QObject(&window), window_(window) {
  QMenuBar* bar = window.menuBar();
  // The application's style in all else; the bar does not own its style, so it is its child.
  auto* style = new WithoutAltNavigation(QApplication::style()->name());
  style->setParent(bar);
  bar->setStyle(style);
  connect(new QShortcut(Qt::Key_F10, &window), &QShortcut::activated, this, &MenuBarKeys::open);
  window.installEventFilter(this);
}

// The window's own events tell when Alt goes down; from then until it comes up, every event of
// the application is watched, since a key or click that a child widget takes never reaches the
// window.
bool MenuBarKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      if (key->key() != Qt::Key_Alt) {
        watchAlt(false);
      } else if (!(key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier))) {
        watchAlt(true);
      }
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      if (!altAlone_ || key->isAutoRepeat())
        break;
      watchAlt(false);
      if (key->key() == Qt::Key_Alt)
        open();
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Shortcut:
      watchAlt(false);
      break;
    default:
      break;
  }
  return false;
}

void MenuBarKeys::watchAlt(bool on) {
  if (on == altAlone_)
    return;
  altAlone_ = on;
  if (on) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

void MenuBarKeys::open() {
  if (QApplication::activePopupWidget())
    return;
  QMenuBar* bar = window_.menuBar();
  for (QAction* action : bar->actions()) {
    if (action->menu() && action->isVisible() && action->isEnabled())
      return bar->setActiveAction(action);
  }
}

}  // namespace korvelin
