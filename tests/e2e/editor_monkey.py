#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A monkey edits levels in the real level editor for minutes, under an X server with a window
manager: a seeded random stream of clicks, strokes, rubber bands, drags, nudges, deletes,
mirrors, colours, copies and pastes, undo and redo, saves, new levels and level changes, with
the editor's questions answered or ended by a signal, and the editor ended every way: SIGTERM,
SIGHUP, SIGINT, SIGKILL and closing it. Each time it starts the editor again, which must offer
back whatever was not saved.

    editor_monkey.py EDITOR FOLDER OUT_DIR SECONDS SEED

What the editor showed comes from its own trace (KORVELIN_EDITOR_TRACE): a line for every change
of a level, with the SHA-1 of its bricks as the level file holds them. The checks:
  - after every save, the level file holds the bricks shown;
  - after every end, each level is on disk or in a kept-work file as the editor last showed it,
    after SIGKILL as it was at most a second (and the slack given) before;
  - the next start offers that work, and restores exactly it.
The same SEED gives the same stream of choices; what the editor does with them depends on timing
too, so the actions, the traces and the editor's output stay in OUT_DIR for the story.
"""

import hashlib
import os
import pathlib
import random
import re
import signal
import subprocess
import sys
import time
import urllib.parse

# The longest any wait may last before it counts as a hang, as tests/e2e/xvfb.sh's.
CEILING = 60
# What a kill -9 may cost: the editor keeps its work about a second after a change.
KEPT_WITHIN_S = 1.0
SLACK_S = float(os.environ.get("KORVELIN_MONKEY_SLACK_S", "1.0"))
BOX = "^Korvelin-levelbewerker$"
LEVELS = [f"morvLevel{series}{level}" for series in (1, 2, 3) for level in (1, 2, 3)]
ENDINGS = [(signal.SIGTERM, 3), (signal.SIGHUP, 2), (signal.SIGINT, 2), (signal.SIGKILL, 4),
           ("close", 1)]


def now():
    return time.time()


def wait_until(condition, ceiling=CEILING):
    deadline = now() + ceiling
    while True:
        result = condition()
        if result:
            return result
        if now() >= deadline:
            return None
        time.sleep(0.02)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def sha1(path):
    try:
        return hashlib.sha1(path.read_bytes()).hexdigest()
    except FileNotFoundError:
        return None


def weighted(rng, pairs):
    choices, weights = zip(*pairs)
    return rng.choices(choices, weights)[0]


class Trace:
    """The editor's trace as it grows: level states (ms, level, sha, saved) and events."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.states = []
        self.events = []

    def poll(self):
        try:
            with open(self.path, "rb") as file:
                file.seek(self.offset)
                data = file.read()
        except FileNotFoundError:
            return
        complete = data.rfind(b"\n") + 1
        self.offset += complete
        for line in data[:complete].decode().splitlines():
            fields = line.split(" ")
            ms = int(fields[0]) / 1000
            if len(fields) == 4 and fields[1] in LEVELS:
                self.states.append((ms, fields[1], fields[2], fields[3] == "saved"))
            else:
                self.events.append((ms, fields[1], fields[2:]))

    def of(self, level):
        return [state for state in self.states if state[1] == level]

    def last(self, level):
        states = self.of(level)
        return states[-1] if states else None

    def event(self, name):
        return next((event for event in self.events if event[1] == name), None)


def kept_levels(work):
    """Every level in the kept-work files under WORK: name -> set of SHA-1s of its bricks."""
    found = {}
    for path in pathlib.Path(work).rglob("*.herstel"):
        lines = path.read_bytes().split(b"\n")
        i = 0
        while i < len(lines):
            fields = lines[i].split(b" ")
            if fields[0] == b"level" and len(fields) == 4:
                name = os.path.basename(urllib.parse.unquote_to_bytes(fields[1])).decode()
                count = int(fields[2])
                bricks = b"".join(line + b"\n" for line in lines[i + 1:i + 1 + count])
                found.setdefault(name, set()).add(hashlib.sha1(bricks).hexdigest())
                i += count
            i += 1
    return found


class Monkey:
    def __init__(self, editor, folder, out, seconds, seed):
        self.editor = editor
        self.folder = pathlib.Path(folder)
        self.out = pathlib.Path(out)
        self.work = self.folder.parent
        self.seconds = seconds
        self.rng = random.Random(seed)
        self.actions = open(self.out / "actions", "w")
        self.problems = []
        # (level, SHA-1 of the file's bytes) -> SHA-1 of the bricks the editor read from them:
        # a file the editor never wrote (its own line ends) holds the bricks it was read as.
        self.read_as = {}
        self.runs = 0
        self.saves_checked = 0
        self.longest_kill_loss = 0.0
        self.levels_seen = set()
        self.process = None

    # -- what is seen --------------------------------------------------------------------------

    def note(self, text):
        self.actions.write(f"{now():.3f} {text}\n")
        self.actions.flush()

    def problem(self, text):
        self.note(f"PROBLEM {text}")
        self.problems.append(f"run {self.runs}: {text}")

    def level_file(self, level):
        return self.folder / "Data" / level

    def holds(self, level, sha):
        """True when the level's file holds the bricks whose SHA-1 is SHA."""
        on_disk = sha1(self.level_file(level))
        return on_disk == sha or self.read_as.get((level, on_disk)) == sha

    def box(self):
        return xdotool("search", "--onlyvisible", "--name", BOX).split()

    def running(self):
        return self.process.poll() is None

    # -- one run of the editor -----------------------------------------------------------------

    def start(self):
        """Starts the editor; returns False when its window does not come."""
        self.runs += 1
        self.disk = {level: sha1(self.level_file(level)) for level in LEVELS}
        trace = self.out / f"trace-{self.runs}"
        self.trace = Trace(trace)
        self.checked = {}
        env = dict(os.environ, KORVELIN_EDITOR_TRACE=str(trace))
        log = open(self.out / f"editor-{self.runs}.log", "w")
        self.process = subprocess.Popen([self.editor, str(self.folder)], env=env, stdout=log,
                                        stderr=subprocess.STDOUT)
        self.note(f"start run {self.runs}, pid {self.process.pid}")
        found = wait_until(lambda: xdotool("search", "--all", "--onlyvisible", "--pid",
                                           self.process.pid, "--name", "^morvLevel").split())
        if not found:
            self.problem("the editor's window did not come")
            return False
        self.window = found[0]
        return True

    def follow(self):
        """Reads the trace; learns how files read, and checks the file of every level saved."""
        self.trace.poll()
        for ms, level, sha, saved in self.trace.states:
            self.levels_seen.add(level)
            if (level, "read") not in self.checked:
                self.checked[(level, "read")] = True
                self.read_as[(level, self.disk[level])] = sha
        for level in LEVELS:
            last = self.trace.last(level)
            if not last or not last[3] or self.checked.get(level) == last:
                continue
            self.checked[level] = last
            if len(self.trace.of(level)) > 1:
                self.saves_checked += 1
                if not self.holds(level, last[2]):
                    self.problem(f"{level} shown saved ({last[2]}) but its file holds "
                                 f"{sha1(self.level_file(level))}")

    def focus(self, window):
        def focused():
            if xdotool("getwindowfocus").strip() == window:
                return True
            xdotool("windowactivate", window)
            return False
        return wait_until(focused, 10)

    def geometry(self):
        """Where the design screen lies (the red line spans its 12000 twips at 7320 down) and
        the level list, the tool bar's first field, at the window's top left."""
        corner = subprocess.run(["xwininfo", "-id", self.window], capture_output=True,
                                text=True).stdout
        x = re.search(r"Absolute upper-left X:\s+(\d+)", corner)
        y = re.search(r"Absolute upper-left Y:\s+(\d+)", corner)
        if not x or not y:
            return False
        self.level_list = (int(x[1]) + 60, int(y[1]) + 41)
        shot = self.out / "screen.png"
        subprocess.run(["import", "-window", "root", str(shot)], check=False)
        box = subprocess.run(["convert", str(shot), "-fuzz", "8%", "-fill", "black", "+opaque",
                              "rgb(255,0,0)", "-format", "%@", "info:"],
                             capture_output=True, text=True).stdout
        match = re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box)
        if not match or int(match[1]) < 600:
            return False
        width, height, left, top = map(int, match.groups())
        self.scale = width / 12000
        self.origin = (left, top + height / 2 - 7320 * self.scale)
        return True

    def pixel(self, top, left):
        return (round(self.origin[0] + left * self.scale),
                round(self.origin[1] + top * self.scale))

    def opening(self, expected):
        """Answers the question at the start and checks what it restores against EXPECTED:
        level -> the SHA-1s it may hold (any one will do). Returns False when the run ended."""
        asked = wait_until(lambda: self.trace_event("asked") or self.trace_event("ready"))
        if not asked:
            self.problem("the editor never got ready")
            return False
        unsaved = {level for level, (shas, must) in expected.items() if must}
        if asked[1] == "asked":
            names = set("".join(asked[2]).split(","))
            if not names <= set(expected):
                self.problem(f"offered {sorted(names)}, of which only {sorted(expected)} "
                             "were left unsaved")
            if not unsaved <= names:
                self.problem(f"offered {sorted(names)} without {sorted(unsaved - names)}")
            box = wait_until(self.box)
            if not box:
                self.problem("the recovery question was traced but not shown")
                return False
            if self.rng.random() < 0.1:
                ending = self.rng.choice([signal.SIGTERM, signal.SIGHUP, signal.SIGINT])
                self.note(f"signal {ending.name} at the recovery question")
                self.process.send_signal(ending)
                self.check_status(ending)
                return False
            self.focus(box[0])
            xdotool("key", "Return")
            self.note("restore")
            if not wait_until(lambda: self.trace_event("ready")):
                self.problem("the editor never got ready after restoring")
                return False
        elif unsaved:
            self.problem(f"nothing offered, though {sorted(unsaved)} were left unsaved")
        self.follow()
        for level, (shas, _) in expected.items():
            last = self.trace.last(level)
            held = last[2] if last else None
            if not (held in shas if last else any(self.holds(level, sha) for sha in shas)):
                self.problem(f"{level} came back as {held or sha1(self.level_file(level))}, "
                             f"not as {sorted(shas)}")
        return True

    def trace_event(self, name):
        self.trace.poll()
        return self.trace.event(name)

    # -- the monkey's hands --------------------------------------------------------------------

    def place(self):
        return self.rng.randrange(0, 7000, 75), self.rng.randrange(0, 11550, 75)

    def click(self, top, left, button=1):
        xdotool("mousemove", *self.pixel(top, left), "click", button)

    def drag(self, start, end, steps):
        xdotool("mousemove", *self.pixel(*start), "mousedown", 1)
        for step in range(1, steps + 1):
            top = start[0] + (end[0] - start[0]) * step / steps
            left = start[1] + (end[1] - start[1]) * step / steps
            xdotool("mousemove", *self.pixel(top, left))
        xdotool("mouseup", 1)

    def act(self):
        rng = self.rng
        kind = weighted(rng, [("click", 8), ("stroke", 4), ("band", 4), ("drag", 4), ("keys", 10),
                              ("paste", 2), ("undo", 6), ("save", 2), ("new", 1), ("level", 2),
                              ("pause", 2)])
        if kind == "click":
            xdotool("key", rng.choice("ts"))
            self.click(*self.place())
        elif kind == "stroke":
            top, left = self.place()
            end = (top, rng.randrange(0, 11550, 75)) if rng.random() < 0.5 else \
                (rng.randrange(0, 7000, 75), left)
            xdotool("key", "t")
            self.drag((top, left), end, rng.randint(2, 12))
        elif kind in ("band", "drag"):
            xdotool("key", "s")
            start = self.place()
            self.drag(start, (start[0] + rng.randint(-2000, 2000), start[1] + rng.randint(-3000, 3000)),
                      rng.randint(2, 8))
            kind = f"{kind} from {start}"
        elif kind == "keys":
            kind = rng.choice(["ctrl+a", "Delete", "x", "y", "shift+x", "shift+y", "ctrl+m", "k",
                               "1", "2", "3", "4", "m", "v", "Insert", "ctrl+d", "Left", "Right",
                               "Up", "Down", "shift+Left", "shift+Down", "ctrl+c", "ctrl+x"])
            xdotool("key", kind)
        elif kind == "paste":
            xdotool("mousemove", *self.pixel(*self.place()), "key", "ctrl+v")
        elif kind == "undo":
            kind = rng.choice(["ctrl+z", "ctrl+z", "ctrl+y", "ctrl+shift+z"])
            xdotool("key", kind)
        elif kind == "save":
            xdotool("key", "ctrl+s")
        elif kind == "new":
            xdotool("key", "ctrl+n")
        elif kind == "level":
            # The level list is the tool bar's first field; the canvas takes the keys again.
            xdotool("mousemove", *self.level_list, "click", 1)
            xdotool("key", *[rng.choice(["Down", "Up"])] * rng.randint(1, 3), "Return")
            self.click(*self.place())
        elif kind == "pause":
            time.sleep(rng.uniform(0.2, 1.5))
        self.note(kind)

    def answer(self, box):
        """Answers a question or message: Return, Escape, or a signal that ends the editor."""
        choice = weighted(self.rng, [("Return", 6), ("Escape", 3), ("signal", 1)])
        if choice == "signal":
            return self.end(self.rng.choice([signal.SIGTERM, signal.SIGHUP, signal.SIGINT]),
                            "at a question")
        self.focus(box)
        xdotool("key", choice)
        self.note(f"answer {choice}")
        # Another box may follow at once (saving tells of errors), under the same window id.
        if wait_until(lambda: not self.box(), 2):
            self.focus(self.window)
        return None

    # -- ends ----------------------------------------------------------------------------------

    def check_status(self, ending):
        try:
            status = self.process.wait(CEILING)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.problem(f"the editor did not end after {ending}")
            return
        wanted = 0 if ending == "close" else -signal.SIGKILL if ending == signal.SIGKILL \
            else 128 + ending
        if status != wanted:
            self.problem(f"ended by {ending} with status {status}, not {wanted}")

    def end(self, ending, where=""):
        """Ends the editor; returns what each level may hold next: level -> (SHA-1s, whether it
        must be offered)."""
        name = ending if ending == "close" else ending.name
        self.note(f"end {name} {where}")
        at = now()
        if ending == "close":
            self.focus(self.window)
            xdotool("key", "ctrl+q")
            # Asked to save: Return saves every level, and closes what saving says. A box that
            # came up just before (a paste's note) takes the Ctrl+Q instead: once it is answered
            # and the editor still runs with no box, it is asked again.
            while wait_until(lambda: self.box() or not self.running(), 20) and self.running():
                box = self.box()
                if box:
                    self.focus(box[0])
                    xdotool("key", "Return")
                    wait_until(lambda: box[0] not in self.box(), 10)
                    if self.running() and not self.box():
                        self.focus(self.window)
                        xdotool("key", "ctrl+q")
        else:
            self.process.send_signal(ending)
        self.check_status(ending)
        self.follow()
        expected = {}
        kept = kept_levels(self.work)
        for level in LEVELS:
            states = self.trace.of(level)
            if not states:
                continue
            if ending == signal.SIGKILL:
                # Any state shown within the last second and the slack.
                ends = [state[0] for state in states[1:]] + [float("inf")]
                allowed = [state for state, end in zip(states, ends)
                           if end >= at - KEPT_WITHIN_S - SLACK_S]
            else:
                allowed = [states[-1]]
            shas = {state[2] for state in allowed}
            if not any(self.holds(level, sha) or sha in kept.get(level, ()) for sha in shas):
                self.problem(f"{level} after {name}: neither its file nor kept work holds "
                             f"{sorted(shas)}")
            elif ending == signal.SIGKILL:
                held = [state for state in allowed
                        if self.holds(level, state[2]) or state[2] in kept.get(level, ())]
                newest = max(ends[states.index(state)] for state in held)
                self.longest_kill_loss = max(self.longest_kill_loss,
                                             0 if newest == float("inf") else at - newest)
            # Whatever is kept must be offered.
            expected[level] = (shas, level in kept)
        return expected

    # -- the whole play ------------------------------------------------------------------------

    def play(self):
        deadline = now() + self.seconds
        expected = {}
        while now() < deadline + CEILING:
            if not self.start():
                return
            if not self.opening(expected):
                if self.running():
                    self.process.kill()
                    self.process.wait()
                continue  # ended at the question: the same work waits for the next start
            self.focus(self.window)
            if not wait_until(self.geometry, 20):
                self.problem("the playfield could not be found on the screen")
                return
            if now() >= deadline:
                self.end(signal.SIGTERM, "at the end of the play")
                return
            until = min(deadline, now() + self.rng.uniform(4, 15))
            ended = None
            while ended is None and now() < until:
                self.act()
                self.follow()
                if not self.running():
                    self.problem("the editor ended by itself")
                    return
                box = self.box()
                if box:
                    ended = self.answer(box[0])
                self.follow()
            expected = ended if ended is not None else self.end(weighted(self.rng, ENDINGS))


def main():
    editor, folder, out, seconds, seed = sys.argv[1:6]
    monkey = Monkey(editor, folder, out, float(seconds), int(seed))
    monkey.play()
    if monkey.process and monkey.running():
        monkey.process.kill()
    # The sanitizers' findings, which need not change how the editor ends.
    for log in sorted(monkey.out.glob("editor-*.log")):
        for line in log.read_text(errors="replace").splitlines():
            if "runtime error:" in line or "Sanitizer" in line:
                monkey.problem(f"{log.name}: {line}")
    print(f"{monkey.runs} runs, {len(monkey.levels_seen)} levels edited, {monkey.saves_checked} "
          f"saves checked, the longest loss at a kill -9 {monkey.longest_kill_loss:.2f} s")
    if len(monkey.levels_seen) < 2 and monkey.seconds >= 30:
        monkey.problem("no other level was reached: the level list is not where it was")
    for problem in monkey.problems:
        print(f"FAIL {problem}")
    return 1 if monkey.problems else 0


if __name__ == "__main__":
    sys.exit(main())
