# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the monkey test watches while the game runs: the game's own reports (--report-passes),
the recording as the game writes it, and the game's windows, polled beside the game with the
window rules checked as they go."""

import re
import subprocess
import threading
import time

from x11_windows import Windows

MAIN = re.compile(r"^ZELMO FRAVIK - KORVELIN")
INFO = re.compile(r"^TELVEX")
FAREWELL = re.compile(r"^ZELMO FRAVIK$")

# A hand-over maps one window and unmaps another, and the window manager frames the new one in
# its own time: a moment with none or two of the game's windows is how it works. A state that
# lasts this long is no moment; on a loaded machine with the sanitizers a hand-over takes a few
# hundred milliseconds at most.
HAND_OVER_SECONDS = 1.0


def now():
    return time.monotonic()


class GameProcess:
    """The game, or a windowed replay, started with --report-passes: its lines are read as they
    come and stamped with the time they came, and kept in LOG."""

    def __init__(self, command, log, errors):
        self.command = command
        self.errors = errors
        self.reports = []  # (arrived, the game's own clock in s, passes)
        self.sounds = 0
        self.started = now()
        self._log = open(log, "w")
        with open(errors, "w") as stderr:
            self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=stderr,
                                            text=True, bufsize=1)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            arrived = now()
            self._log.write(f"{arrived:.3f} {line}")
            words = line.split()
            if len(words) == 3 and words[0] == "passes":
                self.reports.append((arrived, int(words[2]) / 1e9, int(words[1])))
            elif words and words[0] == "sound-asked":
                self.sounds += 1
        self._log.close()

    def running(self):
        return self.process.poll() is None

    def finish(self, timeout):
        """The exit status once it has ended and its output is read; None if it hangs."""
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            status = None
        self._reader.join(10)
        return status

    def clock_offset(self):
        """What to add to the game's clock for ours: a line comes a little after it was
        written, never before, so the smallest difference is the closest."""
        return min(arrived - clock for arrived, clock, _ in self.reports)


class RecordingTail:
    """The recording's events as the game writes them to its temporary file, one line each,
    parsed as `tell()` is called; with `follow()`, also every 50 ms beside the test, so that
    each event is timed within that of when the game wrote it."""

    def __init__(self, path):
        self.path = path
        self.events = []  # (pass, kind, value, answer)
        self.times = []  # when each event was first seen
        self.end = None
        self._read = 0
        self._partial = ""
        self._lock = threading.Lock()
        self._stop = threading.Event()

    def tell(self):
        with self._lock:
            self._read_more()
            return list(self.events)

    def _read_more(self):
        try:
            with open(self.path, "rb") as recording:
                recording.seek(self._read)
                data = recording.read()
        except FileNotFoundError:
            return
        self._read += len(data)
        lines = (self._partial + data.decode("utf-8", "replace")).split("\n")
        self._partial = lines.pop()
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "end":
                self.end = int(words[1])
                continue
            self.events.append((int(words[0]), words[1], words[2],
                                words[3] if len(words) > 3 else None))
            self.times.append(now())

    def follow(self):
        def run():
            while not self._stop.wait(0.05):
                self.tell()
        threading.Thread(target=run, daemon=True).start()

    def stop(self):
        self._stop.set()


class Look:
    """What one poll of the screen saw, sorted by the game's own window kinds."""

    def __init__(self, at, seen, focus):
        self.at = at
        self.seen = seen
        self.boxes = [w for w in seen if w.kind == "DIALOG"]
        self.intro = [w for w in seen if w.kind == "SPLASH"]
        self.menus = [w for w in seen if w.unmanaged and w.kind != "SPLASH"]
        self.main = [w for w in seen if not w.unmanaged and MAIN.match(w.title)]
        self.info = [w for w in seen if not w.unmanaged and INFO.match(w.title)]
        self.farewell = [w for w in seen if not w.unmanaged and FAREWELL.match(w.title)]
        known = self.boxes + self.intro + self.menus + self.main + self.info + self.farewell
        self.strangers = [w for w in seen if w not in known]
        self.focus = focus
        self.focus_in_game = any(w.window == focus for w in seen)

    def windows(self):
        """The game's windows besides its boxes and menus: intro, main, info, farewell."""
        return self.intro + self.main + self.info + self.farewell

    def free(self):
        """The main window has the keyboard, with nothing open over it."""
        return (len(self.main) == 1 and self.focus == self.main[0].window and not self.boxes
                and not self.menus)

    def __repr__(self):
        focus = "in the game" if self.focus_in_game else f"elsewhere ({self.focus:#x})"
        return f"{self.seen}, focus {focus}"


class WindowWatch:
    """Polls the game's windows beside the test, keeps every look, and checks as it goes that
    the game never shows none of its windows (intro, main, info, farewell) while it runs and
    never two at once, the intro excepted: opened from the menu, it is a card over the game.
    Each breach is kept once, when it has lasted longer than a hand-over."""

    def __init__(self, log, began, interval=0.1):
        """Writes each change of what is seen to LOG, timed from BEGAN."""
        self.interval = interval
        self._log = log
        self._began = began
        self.looks = []
        self.breaches = []
        self.longest = {}  # the longest each state lasted, breach or not
        self.ending = False  # set once the program is told to end, when its windows may go
        self._stop = threading.Event()
        self._lock = threading.Lock()
        self._none_since = None
        self._many_since = None
        self._first_seen = False
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        windows = Windows()
        with open(self._log, "w") as log:
            while not self._stop.is_set():
                seen, focus = windows.snapshot("korvelin")
                look = Look(now(), seen, focus)
                if not self.looks or repr(look) != repr(self.looks[-1]):
                    log.write(f"{look.at - self._began:8.3f} {look}\n")
                with self._lock:
                    self.looks.append(look)
                    self._judge(look)
                self._stop.wait(self.interval)

    def _judge(self, look):
        shown = look.windows()
        self._first_seen = self._first_seen or bool(shown)
        self._none_since = self._lasting(
            not shown and self._first_seen and not self.ending, self._none_since, look,
            "none of the game's windows shown")
        self._many_since = self._lasting(
            len(look.main + look.info + look.farewell) > 1, self._many_since, look,
            "more than one of the game's windows shown")

    def _lasting(self, holds, since, look, what):
        """Follows a state that must not last: since when it holds, or None."""
        if not holds:
            return None
        since = since or look
        lasted = look.at - since.at
        self.longest[what] = max(self.longest.get(what, 0), lasted)
        if lasted > HAND_OVER_SECONDS:
            self._breach(what, since, look)
        return since

    def _breach(self, what, since, look):
        if self.breaches and self.breaches[-1][0] == what and self.breaches[-1][1] is since:
            return
        self.breaches.append((what, since, look))

    def latest(self):
        with self._lock:
            return self.looks[-1] if self.looks else Look(now(), [], 0)

    def between(self, start, end):
        with self._lock:
            return [look for look in self.looks if start <= look.at <= end]

    def stop(self):
        self._stop.set()
        self._thread.join(5)
