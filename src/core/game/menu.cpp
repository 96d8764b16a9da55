// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/menu.h"

#include "game/series.h"

namespace korvelin {

namespace {

// Holds the menu's starting table and the lookups on it. Each MenuTree copies the table, so check
// marks and enabled states change in the copy, while names are looked up in the table itself. Rows
// are found by casting a MenuId to an index, so their order matters.
constexpr std::array<MenuItem, kMenuItemCount> kDesign{{
    {MenuId::mnuMenu, "mnuMenu", "Menu : het spel bedienen", 0},
    {MenuId::mnuStart, "mnuStart", "Begin met het spel !", 1},
    {MenuId::mnuOpnieuw, "mnuOpnieuw", "Opnieuw spelen", 1, false, false},
    {MenuId::tussenlijn1, "tussenlijn1", "-", 1},
    {MenuId::mnuReeks, "mnuReeks", "Andere reeks spelen", 1},
    {MenuId::mnuReeks1, "mnuReeks1", "Reeks 1", 2, true},
    {MenuId::mnuReeks2, "mnuReeks2", "Reeks 2", 2},
    {MenuId::mnuReeks3, "mnuReeks3", "Reeks 3", 2},
    {MenuId::mnuOpties, "mnuOpties", "Opties", 1},
    {MenuId::mnuNiveau, "mnuNiveau", "Moeilijkheidsgraad", 2},
    {MenuId::mnuEasy, "mnuEasy", "Nogal gemakkelijk", 3},
    {MenuId::mnuMedium, "mnuMedium", "Voor gevorderden", 3, true},
    {MenuId::mnuHard, "mnuHard", "Voor de experts !", 3},
    {MenuId::mnuSnelheid, "mnuSnelheid", "Snelheid aanpassen", 2},
    {MenuId::tussenlijn2, "tussenlijn2", "-", 1},
    {MenuId::mnuHelp, "mnuHelp", "Uitleg bij het spel", 1},
    {MenuId::tussenlijn3, "tussenlijn3", "-", 1},
    {MenuId::mnuIntro, "mnuIntro", "Intro", 1},
    {MenuId::mnuInfo, "mnuInfo", "Info TELVEX", 1},
    {MenuId::tussenlijn4, "tussenlijn4", "-", 1},
    {MenuId::mnuStoppen, "mnuStoppen", "Stoppen", 1},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kDesign.size(); ++i) {
        // A swapped row fails here, and so does a forgotten one, since the rows left over at the
        // end are zero-filled and carry the id of mnuMenu.
        if (static_cast<std::size_t>(kDesign[i].id) != i)
          return false;
      }
      return true;
    }(),
    "menu items must stand in the order of MenuId");

}  // namespace

MenuTree::MenuTree() : items_(kDesign) {}

void MenuTree::checkOnly(std::initializer_list<MenuId> group, MenuId chosen) {
  // The whole group is rewritten, so a `chosen` outside it clears every mark in it.
  for (MenuId id : group) (*this)[id].Checked = id == chosen;
}

std::optional<MenuId> menuIdByName(std::string_view name) {
  for (const MenuItem& item : kDesign) {
    if (item.name == name)
      return item.id;
  }
  return std::nullopt;
}

std::string_view menuName(MenuId id) {
  return kDesign[static_cast<std::size_t>(id)].name;
}

MenuId seriesItem(int n) {
  // Series count from 1 and the list from 0, so n = 3 reads entry 2. A number out of range gives
  // the submenu's own item instead of reading past the list.
  return n >= 1 && n <= kSeriesCount ? std::data(kSeriesItems)[n - 1] : MenuId::mnuReeks;
}

MenuId difficultyItem(int difficulty) {
  // Difficulties already count from 0, so they index the list without a shift.
  return difficulty >= 0 && difficulty <= 2 ? std::data(kDifficultyItems)[difficulty]
                                            : MenuId::mnuNiveau;
}

}  // namespace korvelin
