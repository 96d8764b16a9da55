# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the monkey test asks of a game once it has ended: the status it ended with, nothing
from the sanitizers, a complete recording, the window rules kept, the pace kept (passes run
neither too fast nor stalled while a game runs, and standing still while a box is open or the
player is away), and a recording that replays to the end the game itself reached: headless
twice alike, with as many passes and sounds, and in a window with as many sounds."""

import hashlib
import json
import re
import subprocess

from monkey_menu import RESETS
from monkey_watch import GameProcess

# What a crash, a sanitizer or a failed assertion leaves on standard error.
CRASH = re.compile(r"Sanitizer|runtime error:|terminate called|ASSERT|Segmentation fault|"
                   r"Aborted|core dumped")
# Passes a pace may run beyond its rate: the catch-up after a stall (PassScheduler's three),
# one pass run early with a frame, and one for the report's own timing.
PACE_SLACK = 5
# The least share of its pace a game that runs with nothing over it must keep: far below any
# machine's, the sanitizers' and a loaded machine's alike, and far above a stall's.
LEAST_SHARE = 0.3
# A box or a leaving reaches the game within this much of the moment the test saw it.
MARGIN = 0.5
# Qt tells the game it was left a moment after the focus went; the game stands still then.
LEAVING_NOTICE = 1.5


class Checks:
    """Each check's name with ok or FAIL, as the shell tests print them, counted."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def step(self, name, ok, detail="", note=""):
        if ok:
            self.passed += 1
            print(f"ok   {name}{f' ({note})' if note else ''}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL {name}: {detail}", flush=True)
        return ok


def crash_lines(path):
    with open(path, errors="replace") as errors:
        return [line.rstrip() for line in errors if CRASH.search(line)]


class PaceStates:
    """The pace (passes a second) and the pause after each event of a recording, by the time
    the test saw the event: passes stand still under a box, so their count cannot date it."""

    def __init__(self, events, times, counts_per_second):
        start, restart = counts_per_second / 100_000, counts_per_second / 1_000_000
        pace, paused = 0.0, False
        self.states = [(float("-inf"), pace, paused)]
        self.changes = []  # when a command set the pace
        for (_, kind, value, _), at in zip(events, times):
            if kind == "menu" and value == "mnuStart":
                pace, paused = start, False
            elif kind == "menu" and value in RESETS:
                pace, paused = restart, False
            elif kind == "menu" and value == "mnuStoppen":
                pace = 0.0
            elif kind == "keydown" and value in ("80", "86"):
                paused = value == "80"
            else:
                continue
            self.states.append((at, pace, paused))
            if kind == "menu":
                self.changes.append(at)

    def at(self, time):
        """The pace and the pause at `time`."""
        return [state for state in self.states if state[0] < time][-1][1:]

    def fastest(self, start, end):
        return max([self.at(start)[0]] + [pace for at, pace, _ in self.states
                                          if start <= at <= end])

    def changed(self, start, end):
        return any(start <= at <= end for at in self.changes)


class Second:
    """Two reports of the game's passes in a row, a second apart, on the test's clock."""

    def __init__(self, session, offset, report_a, report_b):
        (_, clock_a, self.first), (_, clock_b, self.last) = report_a, report_b
        self.start, self.end = clock_a + offset, clock_b + offset
        self.seconds, self.ran = clock_b - clock_a, self.last - self.first
        self.said = (f"{self.first} to {self.last} passes in {self.seconds:.2f} s "
                     f"({self.start - session.began:.1f} s in)")


def pace_breaches(session, states):
    """Each second of the game's reports that broke the pace, said in words; the seconds each
    rule was held to; and the share of its pace each second at play ran."""
    covered = {"at play": 0.0, "under a box": 0.0, "with the player away": 0.0}
    shares, breaches = [], []
    reports = session.game.reports
    if len(reports) < 2:
        return breaches, covered, shares
    offset = session.game.clock_offset()
    for report_a, report_b in zip(reports, reports[1:]):
        second = Second(session, offset, report_a, report_b)
        around = (second.start - MARGIN, second.end + MARGIN)
        fastest = states.fastest(*around)
        if second.ran > fastest * second.seconds + PACE_SLACK:
            breaches.append(f"raced: {second.said}, at {fastest:g} a second")
        pace, _ = states.at(around[0])
        if pace and not states.changed(*around) and at_play(session, second):
            covered["at play"] += second.seconds
            shares.append(second.ran / (pace * second.seconds))
            if second.ran < LEAST_SHARE * pace * second.seconds - 1:
                breaches.append(f"stalled: {second.said}, at {pace:g} a second at play")
        # Under a box, and with the player away from a game that ran, no pass runs at all.
        left = away_since(session, second)
        for rule, applies in (
                ("under a box", pace and under_a_box(session, second)),
                ("with the player away", left is not None and states.at(left)[0] > 0
                 and not states.at(left)[1] and not states.changed(left, around[1]))):
            if applies:
                covered[rule] += second.seconds
                if second.ran:
                    breaches.append(f"ran {rule}: {second.said}")
    return breaches, covered, shares


def at_play(session, second):
    """Nothing the monkey did could have held the game up, and every look saw it at play:
    the main window or the info window with the focus, no box, no farewell."""
    looks = session.watch.between(second.start - MARGIN, second.end)
    return bool(looks) and not session.disturbed(second.start - MARGIN, second.end + MARGIN) \
        and all(look.focus_in_game and (look.main or look.info) and not look.boxes
                and not look.farewell for look in looks)


def under_a_box(session, second):
    """One box open in every look from before the second to its end."""
    looks = session.watch.between(second.start - MARGIN, second.end + MARGIN / 5)
    first = looks[0].boxes[:1] if looks else []
    return len(looks) >= 3 and bool(first) and all(
        look.boxes and look.boxes[0].window == first[0].window for look in looks)


def away_since(session, second):
    """When the player left for another program, if every look from long enough before the
    second for the game to have been told, to its end, saw the main window on screen and the
    focus elsewhere; else None."""
    def gone(look):
        return look.main and not look.info and not look.boxes and not look.focus_in_game
    looks = session.watch.between(second.start - LEAVING_NOTICE, second.end + MARGIN / 5)
    if len(looks) < 3 or not all(gone(look) for look in looks):
        return None
    earlier = session.watch.between(session.began, looks[0].at)
    while earlier and gone(earlier[-1]):
        looks.insert(0, earlier.pop())
    return looks[0].at


def check_session(session, checks, korvelin, replay_speed):
    """Runs every check on an ended session; `replay_speed` times the pace for its windowed
    replay."""
    name = session.name
    expected = session.expected_statuses()
    checks.step(f"{name} ends-with-status-{'-or-'.join(map(str, expected))}",
                session.status in expected, f"status {session.status}, {session.how}")
    crashes = crash_lines(session.game.errors)
    checks.step(f"{name} no-crash-or-sanitizer-report", not crashes, "; ".join(crashes[:5]))
    for problem in session.problems:
        checks.step(f"{name} {problem[0]}", False, problem[1])
    for what, since, look in session.watch.breaches:
        checks.step(f"{name} windows", False,
                    f"{what} from {since.at - session.began:.1f} s on: {since}; then {look}")
    if not session.watch.breaches:
        checks.step(f"{name} windows", True, note=", ".join(
            f"{what} for {seconds:.2f} s at most"
            for what, seconds in session.watch.longest.items()))

    recording = session.recording
    leftovers = sorted(p.name for p in recording.parent.glob(recording.name + "*.part"))
    checks.step(f"{name} no-temporary-file-left", not leftovers, ", ".join(leftovers))
    if not checks.step(f"{name} recording-written", recording.exists(), f"{recording} missing"):
        return
    tail = session.final_recording()
    if not checks.step(f"{name} recording-has-its-end", tail.end is not None,
                       f"{recording} has no end line"):
        return
    last_report = session.game.reports[-1][2] if session.game.reports else 0
    checks.step(f"{name} recording-ends-after-last-report", tail.end >= last_report,
                f"end {tail.end}, reported {last_report}")
    states = PaceStates(tail.events, session.event_times(tail.events), session.counts_per_second)
    breaches, covered, shares = pace_breaches(session, states)
    note = ", ".join(f"{seconds:.0f} s {rule}" for rule, seconds in covered.items())
    if shares:
        note += f"; at play {min(shares):.0%} of the pace at least"
    checks.step(f"{name} pace", not breaches, "; ".join(breaches[:5]), note)
    check_replays(session, tail, checks, korvelin, replay_speed)


def check_replays(session, tail, checks, korvelin, replay_speed):
    name, recording = session.name, str(session.recording)
    stopped = any(kind == "menu" and value == "mnuStoppen" for _, kind, value, _ in tail.events)
    traces = []
    for _ in range(2):
        done = subprocess.run([korvelin, "--replay", recording, "--headless", "--trace"],
                              capture_output=True, check=False)
        traces.append((done.returncode, done.stdout, done.stderr.decode(errors="replace")))
    status, trace, errors = traces[0]
    if not checks.step(f"{name} headless-replay-runs", status == 0 and trace,
                       f"status {status}: {errors[-500:]}"):
        return
    checks.step(f"{name} headless-replays-alike",
                hashlib.sha256(trace).digest() == hashlib.sha256(traces[1][1]).digest(),
                "two headless replays of one recording differ")
    lines = trace.decode().splitlines()
    summary = json.loads(lines[-1])
    sounds = sum(len(json.loads(line)["sounds"]) for line in lines[:-1])
    # Stop asks for the end sound outside a pass, which a trace leaves out.
    sounds += int(summary["stopped"])
    checks.step(f"{name} replay-reaches-the-game's-end", summary["passes"] == tail.end,
                f"replayed {summary}, the game ended at pass {tail.end}")
    checks.step(f"{name} replay-stopped-as-the-game", summary["stopped"] == stopped,
                f"replayed {summary}, Stop {'chosen' if stopped else 'not chosen'}")
    checks.step(f"{name} replay-asks-the-game's-sounds", sounds == session.game.sounds,
                f"the game asked for {session.game.sounds} sounds, its replay for {sounds}")

    # In a window the replay plays at its recorded pace, here sped up; it ends by itself, once
    # its passes have run or through the farewell.
    base = session.base
    windowed = GameProcess([korvelin, "--replay", recording, "--report-passes",
                            "--counts-per-second", str(session.counts_per_second * replay_speed)],
                           f"{base}.windowed.log", f"{base}.windowed.err")
    slowest = session.counts_per_second * replay_speed / 1_000_000
    status = windowed.finish(60 + tail.end / slowest)
    checks.step(f"{name} windowed-replay-ends-with-status-0", status == 0, f"status {status}")
    crashes = crash_lines(windowed.errors)
    checks.step(f"{name} windowed-replay-no-crash-or-sanitizer-report", not crashes,
                "; ".join(crashes[:5]))
    checks.step(f"{name} windowed-replay-asks-the-game's-sounds",
                windowed.sounds == session.game.sounds,
                f"the game asked for {session.game.sounds} sounds, its windowed replay for "
                f"{windowed.sounds}")
    reported = windowed.reports[-1][2] if windowed.reports else 0
    checks.step(f"{name} windowed-replay-within-the-game's-passes", reported <= tail.end,
                f"reported {reported} passes, the game ended at {tail.end}")
