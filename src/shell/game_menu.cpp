// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QShortcut>
#include <vector>

namespace korvelin {

namespace {

// The game's captions have no access keys; a "&" in one must show as itself.
QString caption(const MenuItem& item) {
  return QString::fromUtf8(item.Caption.data(), static_cast<qsizetype>(item.Caption.size()))
      .replace('&', "&&");
}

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

GameMenu::GameMenu(const MenuTree& tree, QMenuBar& bar) : QObject(&bar) {
  bar.setNativeMenuBar(false);
  const auto& items = tree.items();
  std::vector<QMenu*> open;  // open[d] receives the items of depth d + 1
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    open.resize(static_cast<std::size_t>(item.depth));
    const bool hasChildren = i + 1 < items.size() && items[i + 1].depth > item.depth;
    QAction* action = nullptr;
    if (item.isSeparator()) {
      action = open.back()->addSeparator();
    } else if (hasChildren) {
      QMenu* menu = open.empty() ? bar.addMenu(caption(item)) : open.back()->addMenu(caption(item));
      action = menu->menuAction();
      open.push_back(menu);
    } else {
      action = open.back()->addAction(caption(item));
      const MenuId id = item.id;
      connect(action, &QAction::triggered, this, [this, id] { emit chosen(id); });
    }
    actions_[i] = action;
  }
  sync(tree);
}

void GameMenu::follow(const MenuTree& tree, std::uint64_t changes) {
  if (followed_ == changes)
    return;
  followed_ = changes;
  sync(tree);
}

void GameMenu::sync(const MenuTree& tree) {
  for (const MenuItem& item : tree.items()) {
    QAction* action = this->action(item.id);
    if (!item.isSeparator())
      action->setText(caption(item));
    // Only a checked item is checkable, so unchecked items show no empty check box.
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    action->setEnabled(item.Enabled);
  }
}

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
