// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_menu.h"

#include <QMenu>
#include <vector>

namespace korvelin {

namespace {

// The game's captions have no access keys; a "&" in one must show as itself.
QString caption(const MenuItem& item) {
  return QString::fromUtf8(item.Caption.data(), static_cast<qsizetype>(item.Caption.size()))
      .replace('&', "&&");
}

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

}  // namespace korvelin
