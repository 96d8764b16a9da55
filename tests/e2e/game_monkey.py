#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A monkey plays the real game for minutes under an X server with a window manager: a seeded
random stream of game keys (tapped, held, repeated), other keys, menu commands by keyboard,
the boxes and the info window answered or closed, the focus taken by another program and
given back, and windows closed as a window manager closes them. The game records to a file.
It plays a few games in a row, each ended its own way (Stop from the menu, the main window
closed, a signal), and checks each as it runs and once it has ended (monkey_verdict.py).

    game_monkey.py KORVELIN OUT_DIR SECONDS SEED

The same SEED gives the same stream of choices; what the game does with them depends on
timing too, so the actions and the game's output are kept in OUT_DIR for the failure's story.
"""

import pathlib
import random
import signal
import subprocess
import sys
import time

from monkey_menu import MenuModel
from monkey_verdict import Checks, check_session
from monkey_watch import GameProcess, Look, RecordingTail, WindowWatch, now
from x11_windows import Windows

# The longest any wait may last before it counts as a hang, as tests/e2e/xvfb.sh's.
CEILING = 60
# The game's pace, as it is started (its default), and how much faster its replay is shown.
COUNTS_PER_SECOND = 10_000_000
REPLAY_SPEED = 10
GAME_KEYS = ["Left", "Right", "Up", "space", "v", "V"]
HELD_KEYS = ["Left", "Right", "space", "Up"]
# Keys the game does nothing with; one that a window manager takes is left out.
OTHER_KEYS = ["a", "x", "1", "Tab", "Escape", "Return", "Down", "F1", "BackSpace", "Home",
              "Shift_L", "Control_L+q", "Shift_L+Left", "KP_Enter"]
ENDINGS = {"menu": 3, "close": 2, "signal": 4}
SIGNALS = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP]


def wait_until(condition, ceiling=CEILING):
    deadline = now() + ceiling
    while not condition():
        if now() >= deadline:
            return False
        time.sleep(0.05)
    return True


def choose(rng, options):
    """One of (weight, choice) pairs."""
    weights, choices = zip(*options)
    return rng.choices(choices, weights)[0]


class Session:
    """One game from its start to its end, played by the monkey."""

    def __init__(self, korvelin, out, number, seconds, rng):
        self.name = f"game-{number}"
        self.rng = rng
        self.base = out / self.name
        self.recording = out / f"{self.name}.replay"
        self.counts_per_second = COUNTS_PER_SECOND
        self.x = Windows()
        self.menu = MenuModel()
        self.tail = RecordingTail(f"{self.recording}.part")
        self.tail.follow()
        self.actions = open(f"{self.base}.actions", "w")
        self.disturbances = []  # (from, to): times anything may have held up the pace
        self.problems = []  # (check, what) found while playing
        self.held = []
        self.other = None  # another program, which took the focus
        self.unfocused_since = None
        self.calm = False
        self.phase_until = 0
        self.signal = None
        self.signal_after_stop = False
        self.how = "not ended"
        self.status = None
        self.began = now()
        self.watch = WindowWatch(f"{self.base}.windows", self.began)
        self.until = self.began + seconds
        self.game = GameProcess([korvelin, "--record", str(self.recording), "--report-passes",
                                 "--counts-per-second", str(self.counts_per_second)],
                                f"{self.base}.log", f"{self.base}.err")

    # What the checks ask of a session.
    def disturbed(self, start, end):
        return any(a <= end and b >= start for a, b in self.disturbances)

    def expected_statuses(self):
        if self.signal is None:
            return [0]
        code = 128 + self.signal
        # Sent during the farewell, the signal may come after its end.
        return [code, 0] if self.signal_after_stop else [code]

    def event_times(self, events):
        """When the test saw each of the recording's events written; the last ones, written
        as the game ended, at the end."""
        return self.tail.times[:len(events)] + [self.ended] * (len(events) - len(self.tail.times))

    def final_recording(self):
        tail = RecordingTail(self.recording)
        tail.tell()
        return tail

    # Looking and acting.
    def log(self, what):
        self.actions.write(f"{now() - self.began:8.3f} {what}\n")
        self.actions.flush()

    def look(self):
        return Look(now(), *self.x.snapshot("korvelin"))

    def stopped(self):
        return any(kind == "menu" and value == "mnuStoppen"
                   for _, kind, value, _ in self.tail.tell())

    def pause(self, shortest, longest):
        time.sleep(self.rng.uniform(shortest, longest))

    def tap(self, key):
        """A key, or keys held together as "Alt_L+F4", pressed and let go like a finger."""
        chord = key.split("+")
        for name in chord:
            self.x.key(name, True)
        self.pause(0.01, 0.06)
        for name in reversed(chord):
            self.x.key(name, False)

    def release_held(self):
        for key in self.held:
            self.x.key(key, False)
        self.held = []

    def problem(self, check, what):
        self.log(f"PROBLEM {check}: {what}")
        self.problems.append((check, what))

    # The game.
    def play(self):
        while self.game.running() and now() < self.until:
            started = now()
            disturbing = self.step()
            if disturbing:
                self.disturbances.append((started, now()))
        if self.game.running():
            self.end()
        self.status = self.game.finish(CEILING)
        self.ended = now()
        self.tail.stop()
        self.release_held()
        self.come_back()
        self.watch.stop()
        self.log(f"ended with status {self.status} ({self.how})")
        self.actions.close()

    def step(self):
        """Takes one action fitting what is on screen; true if it may have held up the pace."""
        look = self.look()
        self.menu.follow(self.tail.tell())
        if look.farewell:
            return self.at_farewell(look)
        if self.other:
            return self.while_away()
        if look.menus:
            self.log("a menu is open: Escape")
            self.tap("Escape")
            return self.pause(0.05, 0.3) or True
        if look.boxes:
            return self.at_box(look)
        if look.info:
            return self.at_info(look)
        if look.main:
            if look.focus == look.main[0].window:
                self.unfocused_since = None
                return self.in_game(look)
            return self.without_focus(look)
        if look.intro:
            return self.at_intro(look)
        self.pause(0.05, 0.2)
        return True

    def in_game(self, look):
        # Most players begin with a game; a player plays a while, then turns to the menus,
        # the boxes and other programs.
        if not self.phase_until and self.rng.random() < 0.8:
            self.phase_until = now()
            return self.menu_command("mnuStart")
        if now() >= self.phase_until:
            self.calm = self.rng.random() < 0.5
            self.phase_until = now() + self.rng.uniform(4, 15 if self.calm else 10)
            self.log("plays" if self.calm else "fiddles")
        if self.calm:
            return choose(self.rng, [(25, self.tap_game_key), (12, self.hold_keys),
                                     (12, self.idle)])()
        options = [(15, self.tap_game_key), (6, self.hold_keys), (6, self.idle),
                   (4, self.pause_key), (5, self.other_key), (20, self.menu_command),
                   (3, self.wander_menu), (3, self.go_away)]
        # Faults hide in hand-overs: while the intro is up, the menus come more often.
        if look.intro:
            options += [(15, self.menu_command), (3, lambda: self.close_intro(look))]
        return choose(self.rng, options)()

    def idle(self):
        self.log("waits")
        self.pause(0.2, 2.5)

    def tap_game_key(self):
        """A game key in the free main window must reach the game: the recording shows it."""
        key = self.rng.choice(GAME_KEYS)
        code = {"Left": "37", "Right": "39", "Up": "38", "space": "32"}.get(key, "86")
        before = len(self.tail.tell())
        self.log(f"taps {key}")
        self.tap(key)

        def arrived():
            return any(kind == "keydown" and value == code
                       for _, kind, value, _ in self.tail.tell()[before:])
        if not wait_until(arrived, 10) and self.look().free():
            self.problem("keys-reach-the-game",
                         f"{key} in the main window, with nothing over it, was not recorded")
        self.pause(0, 0.3)

    def hold_keys(self):
        """One or two keys held long enough for the X server to repeat them, with other keys
        tapped meanwhile now and then."""
        keys = self.rng.sample(HELD_KEYS, self.rng.choice([1, 1, 2]))
        self.log(f"holds {'+'.join(keys)}")
        for key in keys:
            self.x.key(key, True)
            self.held.append(key)
        end = now() + self.rng.uniform(0.05, 1.8)
        while now() < end:
            if self.rng.random() < 0.3:
                self.tap(self.rng.choice(GAME_KEYS))
            self.pause(0.05, 0.4)
        self.rng.shuffle(self.held)
        self.release_held()
        self.pause(0, 0.3)

    def pause_key(self):
        key = self.rng.choice(["p", "P", "Shift_L+p", "Control_L+p"])
        self.log(f"pauses with {key}")
        self.tap(key)
        if not wait_until(lambda: self.look().boxes, 10) and self.look().free():
            self.problem("p-shows-the-pause-box", f"{key} in the free main window showed no box")
        return True

    def other_key(self):
        key = self.rng.choice(OTHER_KEYS)
        self.log(f"taps {key}")
        self.tap(key)
        self.pause(0, 0.3)

    def open_menu(self):
        """F10 or a lone Alt in the main window with nothing over it opens its menu; the
        opener, or None if the main window was not free or no menu opened."""
        opener = self.rng.choice(["F10", "Alt_L"])
        if not self.look().free():
            return None
        self.tap(opener)
        if wait_until(lambda: self.look().menus, 10):
            return opener
        if self.look().free():
            self.problem("keys-open-the-menu", f"{opener} in the free main window opened no menu")
        return None

    def menu_command(self, item=None):
        """Chooses an item by keyboard, and checks that the game got that item's command."""
        item = item or self.menu.choose(self.rng)
        keys = self.menu.keys_to(item, self.rng)
        before = len(self.tail.tell())
        opener = self.open_menu()
        if not opener:
            return True
        self.log(f"chooses {item}: {opener} {' '.join(keys)}")
        for key in keys:
            self.tap(key)
            self.pause(0.01, 0.05)

        def chosen():
            commands = [value for _, kind, value, _ in self.tail.tell()[before:] if kind == "menu"]
            if commands:
                return commands[0]
            # The speed question's command is written once it is answered.
            if item == "mnuSnelheid" and any("SNELHEID" in box.title for box in self.look().boxes):
                return item
            return None
        if not wait_until(chosen, 15):
            self.problem("keys-choose-menu-items",
                         f"{opener} {' '.join(keys)} meant for {item} chose nothing")
        elif chosen() != item:
            self.problem("keys-choose-menu-items",
                         f"{opener} {' '.join(keys)} meant for {item} chose {chosen()}")
        # The window the command opens, before the next action looks where the focus is.
        shows = {"mnuInfo": lambda look: look.info, "mnuIntro": lambda look: look.intro,
                 "mnuHelp": lambda look: look.boxes, "mnuSnelheid": lambda look: look.boxes,
                 "mnuStoppen": lambda look: look.farewell}.get(chosen())
        if shows:
            wait_until(lambda: shows(self.look()) or not self.game.running(), 10)
        return True

    def wander_menu(self):
        """Walks about the menu and leaves it with Escape, choosing nothing."""
        opener = self.open_menu()
        if not opener:
            return True
        keys = [self.rng.choice(["Down", "Up", "Right", "Left"])
                for _ in range(self.rng.randint(0, 6))]
        self.log(f"wanders in the menu: {opener} {' '.join(keys)}, then Escape")
        for key in keys:
            self.tap(key)
            self.pause(0.01, 0.1)
        for _ in range(5):
            self.tap("Escape")
            if wait_until(lambda: not self.look().menus, 0.5):
                return None
        self.problem("escape-closes-the-menu", f"the menu stayed open after {opener} "
                     f"{' '.join(keys)} and five times Escape")
        return True

    def close_intro(self, look):
        self.log("closes the intro as a window manager would")
        self.x.close_as_window_manager(look.intro[0].window)
        self.pause(0, 0.3)
        return True

    def at_intro(self, look):
        if self.rng.random() < 0.3:
            return self.close_intro(look)
        self.pause(0.1, 0.5)
        return None

    def without_focus(self, look):
        """The main window shown without the keyboard: after a moment a player clicks it."""
        self.unfocused_since = self.unfocused_since or now()
        if now() - self.unfocused_since > 1.5:
            self.log("gives the main window the focus through the window manager")
            self.x.ask_window_manager_to_activate(look.main[0].window)
            self.unfocused_since = None
        self.pause(0.05, 0.2)
        return True

    def close_window(self, window, focused):
        """Closes WINDOW as a window manager would, in one of the ways it can be asked to."""
        ways = [(3, "asks the window manager to close"), (1, "closes as the window manager")]
        if focused:
            ways.append((3, "presses Alt+F4 on"))
        way = choose(self.rng, ways)
        self.log(f"{way} {window}")
        if way.startswith("presses"):
            self.tap("Alt_L+F4")
        elif way.startswith("asks"):
            self.x.ask_window_manager_to_close(window.window)
        else:
            self.x.close_as_window_manager(window.window)

    def at_box(self, look):
        box = look.boxes[0]
        focused = look.focus == box.window

        def answer():
            if not focused:
                self.log(f"gives {box} the focus")
                self.x.ask_window_manager_to_activate(box.window)
                return
            key = self.rng.choice(["Return", "Escape", "space", "Return"])
            self.log(f"answers {box} with {key}")
            self.tap(key)

        def close_main():
            self.log("asks the window manager to close the main window behind the box")
            self.x.ask_window_manager_to_close(look.main[0].window)
        options = [(30, answer), (20, lambda: self.close_window(box, focused)),
                   (15, self.idle), (8, self.random_keys), (4, self.go_away)]
        if look.main:
            options.append((2, close_main))
        choose(self.rng, options)()
        self.pause(0, 0.3)
        return True

    def at_info(self, look):
        info = look.info[0]
        focused = look.focus == info.window

        def agree():
            self.log("agrees in the info window (Alt+A)")
            self.tap("Alt_L+a")
        options = [(15, self.idle), (8, self.random_keys), (4, self.go_away),
                   (10, lambda: self.close_window(info, focused))]
        if focused:
            options.append((20, agree))
        choose(self.rng, options)()
        self.pause(0, 0.3)
        return True

    def random_keys(self):
        keys = [self.rng.choice(GAME_KEYS + OTHER_KEYS) for _ in range(self.rng.randint(1, 4))]
        self.log(f"taps {' '.join(keys)} wherever the focus is")
        for key in keys:
            self.tap(key)
            self.pause(0.01, 0.2)

    # Another program.
    def go_away(self):
        left, top = self.rng.randint(0, 900), self.rng.randint(0, 600)
        self.log(f"goes to another program at {left},{top}")
        self.other = subprocess.Popen(["xmessage", "-geometry", f"300x80+{left}+{top}",
                                       "een ander programma"], stderr=subprocess.DEVNULL)
        if not wait_until(lambda: self.x.snapshot("xmessage")[0], 20):
            self.problem("other-program-shows", "xmessage showed no window")
        return True

    def while_away(self):
        options = [(10, self.idle), (3, self.random_keys), (5, self.come_back)]
        choose(self.rng, options)()
        return True

    def come_back(self):
        if not self.other:
            return
        seen, _ = self.x.snapshot("korvelin")
        game = [w for w in seen if not w.unmanaged]
        if game and self.rng.random() < 0.4:
            target = self.rng.choice(game)
            self.log(f"comes back by activating {target}, then closes the other program")
            self.x.ask_window_manager_to_activate(target.window)
            self.pause(0, 0.5)
        else:
            self.log("closes the other program, which gives the focus back")
        self.other.terminate()
        self.other.wait()
        self.other = None

    # The end of a game.
    def at_farewell(self, look):
        self.watch.ending = True
        if self.how == "not ended":
            self.how = "Stop along the way"
        if self.game.running() and self.signal is None and self.rng.random() < 0.1:
            return self.send_signal("during the farewell")
        if self.rng.random() < 0.3:
            self.close_window(look.farewell[0], look.focus == look.farewell[0].window)
        wait_until(lambda: not self.game.running(), 1)
        return True

    def send_signal(self, when):
        number = self.rng.choice(SIGNALS)
        self.signal_after_stop = self.stopped()
        self.watch.ending = True
        self.signal = int(number)
        self.how = f"signal {number.name} {when}"
        self.log(f"sends {number.name} {when}")
        self.game.process.send_signal(number)
        return True

    def tidy(self):
        """Closes whatever is open until the main window has the keyboard with nothing over it;
        false if that does not come about."""
        deadline = now() + CEILING
        while now() < deadline and self.game.running():
            look = self.look()
            if self.other:
                self.come_back()
            elif look.farewell:
                return False
            elif look.free():
                return True
            elif look.menus:
                self.tap("Escape")
            elif look.boxes:
                if look.focus == look.boxes[0].window:
                    self.tap("Return")
                else:
                    self.x.ask_window_manager_to_activate(look.boxes[0].window)
            elif look.info:
                if look.focus == look.info[0].window:
                    self.tap("Alt_L+a")
                else:
                    self.x.ask_window_manager_to_activate(look.info[0].window)
            elif look.main:
                self.x.ask_window_manager_to_activate(look.main[0].window)
            time.sleep(0.3)
        return False

    def end(self):
        how = choose(self.rng, [(w, k) for k, w in ENDINGS.items()])
        self.release_held()
        if how == "signal":
            self.send_signal("at a random moment")
            return
        if not self.tidy():
            if not self.game.running() or self.look().farewell:
                return self.wait_for_farewell()
            self.problem("main-window-comes-back", "nothing over the main window could be closed")
            self.send_signal("as the main window could not be reached")
            return
        main = self.look().main[0]
        if how == "menu":
            self.how = "Stop from the menu"
            self.menu_command("mnuStoppen")
        else:
            self.how = "the main window closed"
            self.close_window(main, True)
        self.wait_for_farewell()

    def wait_for_farewell(self):
        if not wait_until(lambda: self.look().farewell or not self.game.running()):
            self.problem("stop-shows-the-farewell", f"{self.how}: no farewell window")
        while self.game.running() and self.look().farewell:
            self.at_farewell(self.look())


def main():
    korvelin, out = sys.argv[1], pathlib.Path(sys.argv[2])
    seconds, seed = float(sys.argv[3]), int(sys.argv[4])
    rng = random.Random(seed)
    checks = Checks()
    began, number = now(), 0
    while number == 0 or now() - began < seconds:
        number += 1
        left = seconds - (now() - began)
        # Now and then a game ended in its first seconds, before the intro hands over.
        length = rng.uniform(0, 3) if rng.random() < 0.1 else rng.uniform(0.35, 0.7) * seconds
        length = max(0.0, min(length, left))
        session = Session(korvelin, out, number, length, rng)
        print(f"{session.name}: {length:.0f} s of play", flush=True)
        session.play()
        print(f"{session.name}: {session.how}, status {session.status}", flush=True)
        check_session(session, checks, korvelin, REPLAY_SPEED)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
