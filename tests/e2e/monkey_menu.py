# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's menu as the keyboard walks it, for the monkey test: which items are enabled
(followed from the recording, which holds every command that reached the game), and the keys
that lead from a freshly opened menu to an item, by one of several ways a player might go."""

# The menu's first level, in order; Qt's keyboard passes over separators and disabled items.
TOP = ["mnuStart", "mnuOpnieuw", "mnuReeks", "mnuOpties", "mnuHelp", "mnuIntro", "mnuInfo",
       "mnuStoppen"]
SERIES = ["mnuReeks1", "mnuReeks2", "mnuReeks3"]
DIFFICULTIES = ["mnuEasy", "mnuMedium", "mnuHard"]
BEGIN = {"mnuStart", "mnuOpnieuw", *SERIES}
# The commands a game's reset restores the window's menu for: Restart and the series.
RESETS = {"mnuOpnieuw", *SERIES}


class MenuModel:
    def __init__(self):
        self.enabled = {"mnuStart": True, "mnuOpnieuw": False, "mnuSnelheid": True}
        self._followed = 0

    def follow(self, events):
        """Takes in the recording's events not yet seen: (pass, kind, value, answer)."""
        for _, kind, value, answer in events[self._followed:]:
            if kind != "menu":
                continue
            if value in RESETS:
                self.enabled["mnuSnelheid"] = True
            if value in BEGIN:
                self.enabled["mnuStart"] = False
                self.enabled["mnuOpnieuw"] = True
            if value == "mnuSnelheid" and answer == "ja":
                self.enabled["mnuSnelheid"] = False
        self._followed = len(events)

    def choose(self, rng):
        """An item the keyboard can choose now, Stop left out. Start is the player's usual
        way in; a game restarted or of another series runs at a tenth of its pace."""
        weights = {"mnuStart": 30, "mnuOpnieuw": 2, "mnuSnelheid": 2, "mnuHelp": 2,
                   "mnuIntro": 3, "mnuInfo": 3} | dict.fromkeys(SERIES + DIFFICULTIES, 1)
        items = [item for item in weights if self.enabled.get(item, True)]
        return rng.choices(items, [weights[item] for item in items])[0]

    def _top(self):
        return [item for item in TOP if self.enabled.get(item, True)]

    def _reach(self, item, rng):
        """From nothing marked to `item` on the first level: down from the top or up from the
        bottom, now and then once round more, or a step past and back."""
        items = self._top()
        index = items.index(item)
        if rng.random() < 0.5:
            keys = ["Down"] * (index + 1)
        else:
            keys = ["Up"] * (len(items) - index)
        if rng.random() < 0.2:
            keys += [keys[0]] * len(items)
        if rng.random() < 0.2:
            keys += rng.choice([["Down", "Up"], ["Up", "Down"]])
        return keys

    @staticmethod
    def _open(rng):
        """Opens the marked submenu, its first item marked; now and then closes it and opens
        it again first."""
        keys = ["Right", "Left"] if rng.random() < 0.2 else []
        return keys + [rng.choice(["Return", "Right"])]

    def keys_to(self, item, rng):
        """The keys after F10 or a lone Alt that choose `item`."""
        if item in SERIES:
            return (self._reach("mnuReeks", rng) + self._open(rng)
                    + ["Down"] * SERIES.index(item) + ["Return"])
        if item in DIFFICULTIES:
            return (self._reach("mnuOpties", rng) + self._open(rng) + self._open(rng)
                    + ["Down"] * DIFFICULTIES.index(item) + ["Return"])
        if item == "mnuSnelheid":
            return self._reach("mnuOpties", rng) + self._open(rng) + ["Down", "Return"]
        return self._reach(item, rng) + ["Return"]
