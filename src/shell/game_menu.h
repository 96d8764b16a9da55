// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <array>
#include <cstdint>
#include <optional>

#include "game/menu.h"

namespace korvelin {

// The main window's menu bar, built from the game's menu tree and kept in step with it.
class GameMenu : public QObject {
  Q_OBJECT

 public:
  GameMenu(const MenuTree& tree, QMenuBar& bar);

  // Shows the captions, check marks and enabled states the tree holds now.
  void sync(const MenuTree& tree);
  // Syncs only when the game's count of menu changes has moved since the last time.
  void follow(const MenuTree& tree, std::uint64_t changes);
  // The action of an item: for an item with a submenu, the action that opens it.
  QAction* action(MenuId id) const { return actions_[static_cast<std::size_t>(id)]; }

 signals:
  void chosen(MenuId id);

 private:
  std::array<QAction*, kMenuItemCount> actions_{};
  std::optional<std::uint64_t> followed_;
};

}  // namespace korvelin
