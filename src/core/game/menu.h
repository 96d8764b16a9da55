// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace korvelin {

// Every item of the main window's menu, in tree order.
enum class MenuId {
  mnuMenu,
  mnuStart,
  mnuOpnieuw,
  tussenlijn1,
  mnuReeks,
  mnuReeks1,
  mnuReeks2,
  mnuReeks3,
  mnuOpties,
  mnuNiveau,
  mnuEasy,
  mnuMedium,
  mnuHard,
  mnuSnelheid,
  tussenlijn2,
  mnuHelp,
  tussenlijn3,
  mnuIntro,
  mnuInfo,
  tussenlijn4,
  mnuStoppen,
};

inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuId::mnuStoppen) + 1;

struct MenuItem {
  MenuId id;
  std::string_view name;
  std::string_view Caption;  // "-" marks a separator
  int depth;                 // 0 for the menu bar entry, 1 for its items, and so on
  bool Checked = false;
  bool Enabled = true;

  bool isSeparator() const { return Caption == "-"; }
};

// The menu as every load of the main window shows it.
class MenuTree {
 public:
  MenuTree();

  MenuItem& operator[](MenuId id) { return items_[static_cast<std::size_t>(id)]; }
  const MenuItem& operator[](MenuId id) const { return items_[static_cast<std::size_t>(id)]; }
  const std::array<MenuItem, kMenuItemCount>& items() const { return items_; }

  // Puts the check mark on `chosen` and takes it off the others, in the order given.
  void checkOnly(std::initializer_list<MenuId> group, MenuId chosen);

 private:
  std::array<MenuItem, kMenuItemCount> items_;
};

std::optional<MenuId> menuIdByName(std::string_view name);
std::string_view menuName(MenuId id);

inline constexpr std::initializer_list<MenuId> kSeriesItems{MenuId::mnuReeks1, MenuId::mnuReeks2,
                                                            MenuId::mnuReeks3};
inline constexpr std::initializer_list<MenuId> kDifficultyItems{MenuId::mnuEasy, MenuId::mnuMedium,
                                                                MenuId::mnuHard};

// The series item for series n (1 to 3), and the difficulty item for a difficulty (0 to 2).
MenuId seriesItem(int n);
MenuId difficultyItem(int difficulty);

}  // namespace korvelin
