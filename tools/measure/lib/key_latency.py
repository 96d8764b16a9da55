# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times key presses to the paddle's first changed pixels, and prints one time a line in
milliseconds ("miss" when the paddle did not move within a second).

    python3 key_latency.py [presses, default 30]

The program under test shows its paddle at rest. One press of Right and a look at the whole
screen before and after find the paddle's strip: the lowest band of rows that changed. Then
Left and Right go down alternately, each after a random pause so that they fall at any phase
of the program's own clock, and the strip is read with XGetImage as fast as the server answers
until it differs from how it looked just before the press. Each key is let go a fixed time
after its press, so that the paddle's steps to either side stay even.
"""

import random
import sys
import time

from x11 import Connection, ScreenArea

HOLD_S = 0.06
TIMEOUT_NS = 10**9
connection = Connection()
width, height = connection.screen_size()


def lowest_changed_band(before, after):
    changed = [row for row, (a, b) in enumerate(zip(before, after)) if a != b]
    if not changed:
        sys.exit("the paddle did not move: nothing on the screen changed")
    bottom = top = changed[-1]
    for row in reversed(changed):
        if top - row > 4:
            break
        top = row
    return max(0, top - 2), min(height, bottom + 3)


def paddle_strip():
    screen = ScreenArea(connection, 0, 0, width, height)
    before = screen.rows(screen.read())
    connection.key("Right", True)
    time.sleep(0.15)
    connection.key("Right", False)
    time.sleep(0.4)
    top, bottom = lowest_changed_band(before, screen.rows(screen.read()))
    return ScreenArea(connection, 0, top, width, bottom - top)


def settled(strip):
    """The strip as it looks once it has stopped changing."""
    pixels = strip.read()
    while True:
        time.sleep(0.02)
        again = strip.read()
        if again == pixels:
            return pixels
        pixels = again


def press(strip, key):
    before = settled(strip)
    pressed = time.monotonic_ns()
    connection.key(key, True)
    seen = None
    while time.monotonic_ns() - pressed < TIMEOUT_NS:
        if strip.read() != before:
            seen = time.monotonic_ns()
            break
    time.sleep(max(0.0, HOLD_S - (time.monotonic_ns() - pressed) / 1e9))
    connection.key(key, False)
    return "miss" if seen is None else f"{(seen - pressed) / 1e6:.2f}"


strip = paddle_strip()
for i in range(int(sys.argv[1]) if len(sys.argv) > 1 else 30):
    time.sleep(random.uniform(0.15, 0.35))
    print(press(strip, "Left" if i % 2 == 0 else "Right"), flush=True)
